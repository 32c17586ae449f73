#include "pictures/descriptions.h"

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "pictures/picture_test_support.h"
#include "platform/language.h"
#include "platform/trace.h"

namespace {

// The words of a text: runs of letters, digits and points (a point that ends
// a word is the sentence's, not the number's), and the question mark, which
// stands for an unknown on its own.
std::vector<std::string> words_of(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    auto finish = [&] {
        while (!word.empty() && word.back() == '.') word.pop_back();
        if (!word.empty()) words.push_back(word);
        word.clear();
    };
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.') {
            word += c;
        } else {
            finish();
            if (c == '?') words.push_back("?");
        }
    }
    finish();
    return words;
}

std::string lower(std::string word) {
    for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word;
}

// A symbol is a single letter or two letters in mixed case (E, f, Vr, uF):
// its case is its meaning.  Numbers and other words may differ in case only.
bool is_symbol(const std::string& word) {
    auto upper = [](char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; };
    auto alpha = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    if (word.size() == 1) return alpha(word[0]);
    return word.size() == 2 && alpha(word[0]) && alpha(word[1]) && upper(word[0]) != upper(word[1]);
}

// The words of the labels that the description does not say; labels named
// in `decoration` need not be said.
std::vector<std::string> unsaid_words(const std::vector<std::string>& labels, const std::string& description,
                                      const std::string& decoration) {
    std::set<std::string> said;
    for (const std::string& word : words_of(description)) {
        said.insert(word);
        said.insert(lower(word));
    }
    std::set<std::string> decorations;
    size_t start = 0;
    while (!decoration.empty() && start <= decoration.size()) {
        const size_t bar = decoration.find('|', start);
        decorations.insert(decoration.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    std::vector<std::string> unsaid;
    for (const std::string& label : labels) {
        if (decorations.count(label)) continue;
        for (const std::string& word : words_of(label))
            if (!said.count(is_symbol(word) ? word : lower(word))) unsaid.push_back(word);
    }
    return unsaid;
}

TEST(DescriptionWords, ASymbolKeepsItsCaseANumberItsDigitsAndDecorationNeedNotBeSaid) {
    struct Case {
        std::vector<std::string> labels;
        std::string description, decoration;
        std::vector<std::string> unsaid;
    };
    const Case cases[] = {
        {{"Vr = 0.72 x E"}, "Vr = 0.72 x E across the resistor.", "", {}},
        {{"Vr = 0.72 x E"}, "Vr is 0.7 x E.", "", {"0.72"}},
        {{"Vr = 0.72 x E"}, "vr = 0.72 x e", "", {"Vr", "E"}},
        {{"f  =  ?"}, "The frequency f is asked for.", "", {"?"}},
        {{"f = 26 hz"}, "so f = 26 Hz.", "", {}},
        {{"10 V."}, "A 10 V source.", "", {}},
        {{"Zl = ( 2  x  3.14159  x  2500  x  .01 )"}, "Zl = (2 x 3.14159 x 2500 x .01)", "", {}},
        {{"BLOCK DC", "6 VDC"}, "It blocks dc.", "", {"BLOCK", "6", "VDC"}},
        {{"Impedence", "Z"}, "The letter Z.", "Impedence", {}},
        {{"Impedence", "Z"}, "The letter Z.", "Z|Other", {"Impedence"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        EXPECT_EQ(unsaid_words(c.labels, c.description, c.decoration), c.unsaid);
    }
}

class Descriptions : public PictureSurface {};

// Every word, number and symbol a picture writes, in any display mode, is in
// its description, so a student who hears the picture has every value a
// student who sees it has.
TEST_F(Descriptions, EveryPictureHasOneThatSaysEveryWordOfItsLabels) {
    for (const CatalogueEntry& e : picture_catalogue) {
        SCOPED_TRACE(e.name);
        const PictureDescription* description = find_description(e.name);
        if (!description) {
            ADD_FAILURE() << e.name << " has no description in acmodule/pictures/descriptions.cpp";
            continue;
        }
        EXPECT_NE(std::string(description->words), "");
        for (int16_t mode : PAGE_MODES) {
            use_page_mode(mode);
            std::vector<std::string> labels;
            for (const DrawCall& call : record(e.routine, 0, 0))
                if (call.routine == "draw_label" || call.routine == "draw_voltmeter") labels.push_back(call.text);
            const std::vector<std::string> unsaid = unsaid_words(labels, description->words, description->decoration);
            EXPECT_TRUE(unsaid.empty()) << e.name << " in mode " << mode << " writes words its description does not say: "
                                        << ::testing::PrintToString(unsaid);
        }
    }
}

// In every language the course has, a translated description says every
// word, number and symbol of the labels as that language's picture writes
// them; labels the English description may leave unsaid may be left here too.
TEST_F(Descriptions, EachTranslatedOneSaysEveryWordOfItsTranslatedLabels) {
    for (const pc::Catalogue& catalogue : pc::catalogues()) {
        ASSERT_TRUE(pc::set_language(catalogue.language));
        for (const CatalogueEntry& e : picture_catalogue) {
            const PictureDescription* description = find_description(e.name);
            const std::string context = std::string("description ") + e.name;
            const pc::Translation* said =
                description ? pc::find_translation(context.c_str(), description->words) : nullptr;
            if (!said) continue;   // said in English, as the test above checks
            std::set<std::string> decorations;
            for (size_t start = 0; *description->decoration;) {
                const std::string decoration = description->decoration;
                const size_t bar = decoration.find('|', start);
                decorations.insert(decoration.substr(start, bar == std::string::npos ? bar : bar - start));
                if (bar == std::string::npos) break;
                start = bar + 1;
            }
            for (int16_t mode : PAGE_MODES) {
                use_page_mode(mode);
                std::vector<DrawCall> calls;
                record_draw_calls(&calls);
                draw_picture({e.routine, 0, 0});
                record_draw_calls(nullptr);
                std::vector<std::string> labels;
                for (const DrawCall& call : calls) {
                    if (call.routine == "draw_voltmeter") labels.push_back(call.text);
                    if (call.routine != "draw_label" || decorations.count(call.text)) continue;
                    labels.push_back(pc::utf8_of_latin1(pc::tr(call.message.c_str(), call.text.c_str())));
                }
                const std::vector<std::string> unsaid = unsaid_words(labels, said->text, "");
                EXPECT_TRUE(unsaid.empty()) << catalogue.language << ": " << e.name << " in mode " << mode
                                            << " writes words its description does not say: "
                                            << ::testing::PrintToString(unsaid);
            }
        }
    }
    pc::set_language("en");
}

TEST_F(Descriptions, EachNamesACataloguedPictureOnce) {
    std::set<std::string> names;
    for (const PictureDescription& d : picture_descriptions) {
        bool catalogued = false;
        for (const CatalogueEntry& e : picture_catalogue) catalogued = catalogued || std::string(e.name) == d.picture;
        EXPECT_TRUE(catalogued) << d.picture << " is described but not in the catalogue";
        EXPECT_TRUE(names.insert(d.picture).second) << d.picture << " is described twice";
    }
}

}  // namespace
