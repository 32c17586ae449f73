/*
 * Runs tables of error numbers and file results through the wording functions, switching the
 * selected language before each group of checks. That language is shared by the whole program, so
 * both tests put English back at their end and later tests don't inherit German or Spanish. The
 * words are compared as text, since the functions return strings.
 */
#include "error_words.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "language.h"

namespace {

// The errors of files and outputs have words in each language; English and
// any other error keep the C library's own.
TEST(ErrorWords, TheErrorsOfFilesAreSaidInTheLanguageAndTheRestAsTheCLibrarySaysThem) {
    // A null translation marks an error without words of its own; its row then expects the
    // strerror text in German and Spanish too.
    const struct {
        int error;
        const char* de;
        const char* es;
    } cases[] = {
        {ENOENT, "Datei oder Ordner nicht gefunden", "no existe el archivo o la carpeta"},
        {EACCES, "Zugriff verweigert", "permiso denegado"},
        {ENOSPC, "Kein Platz mehr auf dem Datenträger", "no queda espacio en el disco"},
        {EROFS, "Das Dateisystem ist schreibgeschützt", "el sistema de archivos es de solo lectura"},
        {EISDIR, "Das ist ein Ordner", "es una carpeta"},
        {EIO, "Ein-/Ausgabefehler", "error de entrada/salida"},
        {EXDEV, nullptr, nullptr},   // none of ours: the C library's words
    };
    for (const auto& c : cases) {
        pc::set_language("en");
        // The expected English is asked of the C library at run time, so the test holds whatever
        // wording that library uses.
        EXPECT_EQ(pc::error_words(c.error), std::strerror(c.error));
        pc::set_language("de");
        EXPECT_EQ(pc::error_words(c.error), c.de ? c.de : std::strerror(c.error)) << c.error;
        pc::set_language("es");
        EXPECT_EQ(pc::error_words(c.error), c.es ? c.es : std::strerror(c.error)) << c.error;
    }
    pc::set_language("en");
}

TEST(ErrorWords, ASmallFilesProblemIsSaidInTheLanguage) {
    // The two not_regular rows differ in the error number alone: EISDIR picks the folder's words,
    // 0 the general ones. Only the failed row has its words taken from the error number, which the
    // missing row carries without effect.
    const struct {
        pc::FileResult result;
        int error;
        const char* en;
        const char* de;
    } cases[] = {
        {pc::FileResult::missing, ENOENT, "there is no such file", "Die Datei gibt es nicht"},
        {pc::FileResult::not_regular, EISDIR, "it is a folder", "Das ist ein Ordner"},
        {pc::FileResult::not_regular, 0, "it is not a regular file", "Das ist keine gewöhnliche Datei"},
        {pc::FileResult::too_long, 0, "it is longer than 4096 bytes", "Sie ist länger als 4096 Byte"},
        {pc::FileResult::failed, EACCES, std::strerror(EACCES), "Zugriff verweigert"},
        {pc::FileResult::ok, 0, "", ""},
    };
    for (const auto& c : cases) {
        pc::set_language("en");
        // The limit of 4096 shows up in the too_long row alone, put into the sentence in place of
        // its %s.
        EXPECT_EQ(pc::file_problem(c.result, c.error, 4096), c.en);
        pc::set_language("de");
        EXPECT_EQ(pc::file_problem(c.result, c.error, 4096), c.de);
    }
    pc::set_language("en");
}

}  // namespace
