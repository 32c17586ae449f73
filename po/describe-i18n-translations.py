#!/usr/bin/env python3
# Sets the German and Spanish translations of the messages of the branch
# describe-i18n in po/de.po and po/es.po (run from the repository's top,
# after tools/update-pot): each given message gets its msgstr, loses its
# fuzzy flag and its previous msgid.  Re-runnable: a message already so is
# left as it is; a message not in the catalogue is reported.
import re, sys

T = {
 ('describe', 'Page %s'): ('Seite %s', 'Página %s'),
 ('describe', 'Picture: '): ('Bild: ', 'Figura: '),
 ('describe', 'Choice %s: %s (marked)'): ('Antwort %s: %s (angekreuzt)', 'Opción %s: %s (marcada)'),
 ('describe', 'Choice %s: %s (not marked)'): ('Antwort %s: %s (nicht angekreuzt)', 'Opción %s: %s (sin marcar)'),
 ('describe', '%s: %s, marked'): ('%s: %s, angekreuzt', '%s: %s, marcada'),
 ('describe', '%s: %s, not marked'): ('%s: %s, nicht angekreuzt', '%s: %s, sin marcar'),
 ('describe', 'Choices'): ('Antwortmöglichkeiten', 'Opciones'),
 ('describe', 'Table: %s'): ('Tabelle: %s', 'Tabla: %s'),
 ('describe', 'Row: %s'): ('Zeile: %s', 'Fila: %s'),
 ('describe', 'tonweave: the table of waves'): ('tonweave: die Wellentabelle', 'tonweave: la tabla de ondas'),
 ('describe', 'tonweave: the plot'): ('tonweave: die Kurvendarstellung', 'tonweave: la gráfica'),
 ('describe', 'The voltmeter reads 0.0.'): ('Das Voltmeter zeigt 0,0.', 'El voltímetro marca 0,0.'),
 ('screen', 'Graphics error: %s'): ('Grafikfehler: %s', 'Error gráfico: %s'),
 ('message', '%s (see --help)'): ('%s (siehe --help)', '%s (véase --help)'),
 ('message', 'No such file or directory'): ('Datei oder Ordner nicht gefunden', 'no existe el archivo o la carpeta'),
 ('message', 'Permission denied'): ('Zugriff verweigert', 'permiso denegado'),
 ('message', 'Operation not permitted'): ('Vorgang nicht zulässig', 'operación no permitida'),
 ('message', 'No space left on device'): ('Kein Platz mehr auf dem Datenträger', 'no queda espacio en el disco'),
 ('message', 'Disk quota exceeded'): ('Speicherkontingent überschritten', 'cuota de disco superada'),
 ('message', 'Read-only file system'): ('Das Dateisystem ist schreibgeschützt', 'el sistema de archivos es de solo lectura'),
 ('message', 'Is a directory'): ('Das ist ein Ordner', 'es una carpeta'),
 ('message', 'Not a directory'): ('Das ist kein Ordner', 'no es una carpeta'),
 ('message', 'Input/output error'): ('Ein-/Ausgabefehler', 'error de entrada/salida'),
 ('message', 'File too large'): ('Die Datei ist zu groß', 'el archivo es demasiado grande'),
 ('message', 'File name too long'): ('Der Dateiname ist zu lang', 'el nombre del archivo es demasiado largo'),
 ('message', 'Too many levels of symbolic links'): ('Zu viele verkettete symbolische Links', 'demasiados enlaces simbólicos encadenados'),
 ('message', 'Broken pipe'): ('Der Empfänger der Ausgabe ist beendet (Broken Pipe)', 'el receptor de la salida ya terminó (tubería rota)'),
 ('message', 'File exists'): ('Die Datei gibt es schon', 'el archivo ya existe'),
 ('message', 'there is no such file'): ('Die Datei gibt es nicht', 'el archivo no existe'),
 ('message', 'it is a folder'): ('Das ist ein Ordner', 'es una carpeta'),
 ('message', 'it is not a regular file'): ('Das ist keine gewöhnliche Datei', 'no es un archivo normal'),
 ('message', 'it is longer than %s bytes'): ('Sie ist länger als %s Byte', 'ocupa más de %s bytes'),
 ('message', "unknown adapter '%s' (vga, ega, cga, mcga, hercules, other, none)"):
     ('unbekannter Grafikadapter „%s“ (vga, ega, cga, mcga, hercules, other, none)',
      'adaptador gráfico desconocido «%s» (vga, ega, cga, mcga, hercules, other, none)'),
 ('message', 'cannot read the key script %s: %s'): ('das Tastenskript %s kann nicht gelesen werden: %s', 'no se puede leer el guion de teclas %s: %s'),
 ('message', '--snapshot needs a folder'): ('--snapshot braucht einen Ordner', '--snapshot necesita una carpeta'),
 ('message', '--trace needs a file'): ('--trace braucht eine Datei', '--trace necesita un archivo'),
 ('message', '--language needs a language, like de or es'): ('--language braucht eine Sprache, etwa de oder es', '--language necesita un idioma, como de o es'),
 ('message', '--scale takes a whole number from 1 to 16'): ('--scale nimmt eine ganze Zahl von 1 bis 16', '--scale admite un número entero del 1 al 16'),
 ('message', "unknown phosphor '%s' (white, amber, green)"): ('unbekannte Leuchtfarbe „%s“ (white, amber, green)', 'color de fósforo desconocido «%s» (white, amber, green)'),
 ('message', 'unknown option %s'): ('unbekannte Option %s', 'opción desconocida %s'),
 ('message', 'no window can be opened: running without graphics'):
     ('Es lässt sich kein Fenster öffnen: Das Programm läuft ohne Grafik weiter',
      'no se puede abrir ninguna ventana: el programa sigue sin gráficos'),
 ('message', 'cannot write the trace file %s'): ('die Protokolldatei %s kann nicht geschrieben werden', 'no se puede escribir el archivo de traza %s'),
 ('message', 'cannot write snapshots into %s'): ('in %s können keine Bildschirmfotos gespeichert werden', 'no se pueden guardar capturas en %s'),
 ('message', '%s not written: %s: %s'): ('%s nicht geschrieben: %s: %s', '%s sin escribir: %s: %s'),
 ('message', 'trace'): ('Protokoll', 'traza'),
 ('message', 'snapshot'): ('Bildschirmfoto', 'captura'),
 ('message', 'description'): ('Beschreibung', 'descripción'),
 ('message', 'standard output'): ('Standardausgabe', 'salida estándar'),
 ('message', '%s needs a file'): ('%s braucht eine Datei', '%s necesita un archivo'),
 ('message', '--table and --waves both fill the table: give one of them'):
     ('--table und --waves füllen beide die Tabelle: Geben Sie nur eines von beiden an',
      '--table y --waves llenan los dos la tabla: indique solo uno'),
}

def quoted(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'

def one_line(block, key):
    m = re.search(r'^' + key + r' ("(?:[^"\\]|\\.)*")\n(?!")', block, re.M)
    return None if not m else m.group(1)[1:-1].replace('\\"', '"').replace('\\\\', '\\')

for column, path in ((0, 'po/de.po'), (1, 'po/es.po')):
    blocks = open(path, encoding='utf-8').read().split('\n\n')
    seen = set()
    for n, block in enumerate(blocks):
        context, english = one_line(block + '\n', 'msgctxt'), one_line(block + '\n', 'msgid')
        if (context, english) not in T or block.lstrip().startswith('#~'):
            continue
        seen.add((context, english))
        # A translator's note that the English must stay is out of date.
        lines = [l for l in block.split('\n') if not l.startswith('#|') and
                 not l.startswith('# Stays in English') and not l.startswith("# the browser's screen-reader view")]
        out = []
        for l in lines:
            if l.startswith('#,'):
                flags = [f.strip() for f in l[2:].split(',') if f.strip() != 'fuzzy']
                if flags: out.append('#, ' + ', '.join(flags))
            else:
                out.append(l)
        start = next(i for i, l in enumerate(out) if l.startswith('msgstr'))
        blocks[n] = '\n'.join(out[:start] + ['msgstr ' + quoted(T[(context, english)][column])])
    for missing in sorted(set(T) - seen, key=str):
        print(f'{path}: no message {missing}', file=sys.stderr)
    open(path, 'w', encoding='utf-8').write('\n\n'.join(blocks))
