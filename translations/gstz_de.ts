<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Usage: %1</source>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[Optionen]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumente:</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt Hilfe einschließlich Qt-spezifischer Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt Versionsinformation an.</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Nach &apos;%1&apos; fehlt der Wert.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Wert unerwartet nach &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>gstz</name>
    <message>
        <source>; see --help</source>
        <translation>; siehe --help</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see --help</source>
        <translation>unbekannter Befehl &quot;%1&quot;; siehe --help</translation>
    </message>
    <message>
        <source>no input FILE given (- reads standard input)</source>
        <translation>keine Eingabedatei angegeben (- liest die Standardeingabe)</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>unerwartetes Argument &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--output needs a file name</source>
        <translation>--output braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1: not a declaration: no &quot;E21&quot; object at the top level</source>
        <translation>%1: keine Erklärung: kein Objekt &quot;E21&quot; auf oberster Ebene</translation>
    </message>
    <message>
        <source>%1: &quot;E21&quot; has no &quot;Version&quot;; this program reads version %2</source>
        <translation>%1: &quot;E21&quot; hat keine &quot;Version&quot;; dieses Programm liest die Version %2</translation>
    </message>
    <message>
        <source>%1: version %2 found; this program reads version %3 only</source>
        <translation>%1: Version %2 gefunden; dieses Programm liest nur die Version %3</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file in %1: %2</source>
        <translation>in %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>not a regular file, character device, pipe or socket</source>
        <translation>keine reguläre Datei, kein zeichenorientiertes Gerät, keine Pipe und kein Socket</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>auf die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the document is no object {&quot;E21&quot;: …}: nothing is read</source>
        <translation>das Dokument ist kein Objekt {&quot;E21&quot;: …}: es wird nichts gelesen</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Header (Vorsatz)
</source>
        <translation>Kopfdaten (Vorsatz)
</translation>
    </message>
    <message>
        <source>Company (Allg)
</source>
        <translation>Unternehmen (Allg)
</translation>
    </message>
    <message>
        <source>Apportionment (Ang_Zerl)
</source>
        <translation>Zerlegung (Ang_Zerl)
</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Municipality parts (GewSt1D_BS): %1
</source>
        <translation>Gemeinden (GewSt1D_BS): %1
</translation>
    </message>
    <message>
        <source>GewSt 1 D declaration (E21, version %1)

</source>
        <translation>Erklärung GewSt 1 D (E21, Version %1)

</translation>
    </message>
    <message>
        <source>note: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>… (%1 characters)</source>
        <translation>… (%1 Zeichen)</translation>
    </message>
    <message>
        <source>%1: &quot;Version&quot; is the text %2; it must be the number %3</source>
        <translation>%1: &quot;Version&quot; ist der Text %2; erwartet wird die Zahl %3</translation>
    </message>
    <message>
        <source>%1 has 1 finding, which the summary does not show; see it with: gstz check %2</source>
        <translation>%1 hat 1 Befund, den die Übersicht nicht zeigt; anzuzeigen mit: gstz check %2</translation>
    </message>
    <message>
        <source>%1 has %2 findings, which the summary does not show; see them with: gstz check %3</source>
        <translation>%1 hat %2 Befunde, die die Übersicht nicht zeigt; anzuzeigen mit: gstz check %3</translation>
    </message>
    <message>
        <source>Converts a GewSt 1 D declaration (E21, version 2020) from its JSON storage form.</source>
        <translation>Wandelt eine Erklärung GewSt 1 D (E21, Version 2020) aus ihrer JSON-Speicherform um.</translation>
    </message>
    <message>
        <source>the ELSTER XML document (UTF-8; compact unless --pretty)</source>
        <translation>das ELSTER-XML-Dokument (UTF-8; ohne --pretty kompakt)</translation>
    </message>
    <message>
        <source>the JSON storage form as the library keeps it</source>
        <translation>die JSON-Speicherform, wie die Bibliothek sie speichert</translation>
    </message>
    <message>
        <source>the full template of an empty declaration</source>
        <translation>die vollständige Vorlage einer leeren Erklärung</translation>
    </message>
    <message>
        <source>a short account of the declaration for checking it</source>
        <translation>eine kurze Übersicht der Erklärung zum Prüfen</translation>
    </message>
    <message>
        <source>what the declaration loses or breaks, one line PATH: MESSAGE</source>
        <translation>was an der Erklärung verloren geht oder fehlerhaft ist, je Zeile PFAD: MELDUNG</translation>
    </message>
    <message>
        <source>an HTML page of the declaration to look at or print</source>
        <translation>eine HTML-Seite der Erklärung zum Ansehen oder Drucken</translation>
    </message>
    <message>
        <source>what changed from A to B, one line PATH: OLD -&gt; NEW</source>
        <translation>was sich von A nach B geändert hat, je Zeile PFAD: ALT -&gt; NEU</translation>
    </message>
    <message>
        <source>every field of the JSON form with its XML element and facets</source>
        <translation>jedes Feld der JSON-Form mit XML-Element und Facetten</translation>
    </message>
    <message>
        <source>write to &lt;file&gt; instead of standard output.</source>
        <translation>in &lt;Datei&gt; schreiben statt auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>indent the document.</source>
        <translation>das Dokument einrücken.</translation>
    </message>
    <message>
        <source>write the empty template, read nothing.</source>
        <translation>die leere Vorlage schreiben, nichts lesen.</translation>
    </message>
    <message>
        <source>convert despite findings, printed as warnings.</source>
        <translation>trotz Befunden umwandeln, die als Warnungen ausgegeben werden.</translation>
    </message>
    <message>
        <source>print JSON.</source>
        <translation>JSON ausgeben.</translation>
    </message>
    <message>
        <source>

Commands:
</source>
        <translation>

Befehle:
</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eine</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>%1 needs %2 files, %3</source>
        <translation>%1 braucht %2 Dateien, %3</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
    <message>
        <source>%1 reads standard input for one file only</source>
        <translation>%1 liest die Standardeingabe nur für eine der Dateien</translation>
    </message>
    <message>
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message>
        <source>no command given (%1); see --help</source>
        <translation>kein Befehl angegeben (%1); siehe --help</translation>
    </message>
    <message>
        <source>--%1 applies to %2 only</source>
        <translation>--%1 gilt nur für %2</translation>
    </message>
    <message>
        <source>%1 more warnings of the library not shown</source>
        <translation>%1 weitere Warnungen der Bibliothek werden nicht gezeigt</translation>
    </message>
    <message>
        <source>The declaration in JSON or XML, or - for standard input.</source>
        <translation>Die Erklärung als JSON oder XML, oder - für die Standardeingabe.</translation>
    </message>
    <message>
        <source>xml, json and replace-parts refuse a declaration with findings (printed on standard
error) and write nothing, unless --lenient. FILE &quot;-&quot; reads standard input.

Exit codes: 0 done (check: no findings), 1 input or output error, 2 wrong usage,
3 findings (diff: the declarations differ, or items beyond a list&apos;s limit),
4 written, but the output&apos;s folder could not be flushed to the disk.

The meanings that fields prints are reference texts: English in every language.</source>
        <translation>xml, json und replace-parts weisen eine Erklärung mit Befunden zurück (auf der
Standardfehlerausgabe) und schreiben nichts, außer mit --lenient. DATEI &quot;-&quot; liest die
Standardeingabe.

Exit-Codes: 0 fertig (check: keine Befunde), 1 Fehler bei Ein- oder Ausgabe,
2 falscher Aufruf, 3 Befunde (diff: die Erklärungen unterscheiden sich, oder Einträge
jenseits der Grenze einer Liste), 4 geschrieben, aber der Ordner der Ausgabe konnte nicht
dauerhaft auf den Datenträger geschrieben werden.

Die Bedeutungen, die fields ausgibt, sind Referenztexte: in jeder Sprache englisch.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>%1: the input is empty</source>
        <translation>%1: die Eingabe ist leer</translation>
    </message>
    <message>
        <source>%1: input larger than %2 MB; no declaration is that large</source>
        <translation>%1: Eingabe größer als %2 MB; so groß ist keine Erklärung</translation>
    </message>
    <message>
        <source>%1: byte %2 (0x%3) cannot begin a declaration: JSON begins with &apos;{&apos;, XML with &apos;&lt;&apos;</source>
        <translation>%1: Byte %2 (0x%3) kann keine Erklärung beginnen: JSON beginnt mit &apos;{&apos;, XML mit &apos;&lt;&apos;</translation>
    </message>
    <message>
        <source>wrote %1, but could not make it durable: %2</source>
        <translation>%1 geschrieben, aber nicht dauerhaft gesichert: %2</translation>
    </message>
    <message>
        <source>cannot write to standard error: %1</source>
        <translation>auf die Standardfehlerausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>the municipality parts as CSV, one row per part</source>
        <translation>die Gemeinden als CSV, eine Zeile je Gemeinde</translation>
    </message>
    <message>
        <source>FILE with its parts replaced by the CSV&apos;s rows, as JSON</source>
        <translation>DATEI mit den Zeilen der CSV als Gemeinden, als JSON</translation>
    </message>
    <message>
        <source>name the columns by their German labels.</source>
        <translation>die Spalten mit ihren deutschen Bezeichnungen benennen.</translation>
    </message>
    <message>
        <source>set each scale&apos;s total to the sum of the parts.</source>
        <translation>die Summe jedes Zerlegungsmaßstabs auf die Summe der Gemeinden setzen.</translation>
    </message>
    <message>
        <source>%1: the file starts with the byte order mark of UTF-8; read it without --encoding</source>
        <translation>%1: die Datei beginnt mit der Bytereihenfolge-Marke von UTF-8; lesen Sie sie ohne --encoding</translation>
    </message>
    <message>
        <source>%1:%2: byte 0x%3 is not UTF-8; the CSV of a Windows spreadsheet is Windows-1252, read with --encoding windows-1252</source>
        <translation>%1:%2: Byte 0x%3 ist kein UTF-8; die CSV einer Windows-Tabellenkalkulation ist Windows-1252, zu lesen mit --encoding windows-1252</translation>
    </message>
    <message>
        <source>%1: text after the closing quote of a cell</source>
        <translation>%1: Text nach dem schließenden Anführungszeichen einer Zelle</translation>
    </message>
    <message>
        <source>%1: a quoted cell is not closed</source>
        <translation>%1: eine Zelle in Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <source>: its alias &quot;%1&quot; has no column</source>
        <translation>: sein Alias &quot;%1&quot; hat keine Spalte</translation>
    </message>
    <message>
        <source>a scale without its index has no column</source>
        <translation>ein Maßstab ohne seinen Index hat keine Spalte</translation>
    </message>
    <message>
        <source>a second %1 has no column</source>
        <translation>ein zweites %1 hat keine Spalte</translation>
    </message>
    <message>
        <source>%1 without a figure is an empty cell</source>
        <translation>%1 ohne Zahl ist eine leere Zelle</translation>
    </message>
    <message>
        <source>.BS.Zerl_MS: the scales are not in the order of their indexes, as the columns are</source>
        <translation>.BS.Zerl_MS: die Maßstäbe stehen nicht in der Reihenfolge ihrer Indizes wie die Spalten</translation>
    </message>
    <message>
        <source>1: %1 columns; the parts have at most %2</source>
        <translation>1: %1 Spalten; eine Gemeinde hat höchstens %2</translation>
    </message>
    <message>
        <source>1: column %1 given twice</source>
        <translation>1: Spalte %1 zweimal angegeben</translation>
    </message>
    <message>
        <source>1: no column Gemeinde, the number of each part</source>
        <translation>1: keine Spalte Gemeinde, die Nummer jeder Gemeinde</translation>
    </message>
    <message>
        <source>%1: column %2: %3 read as 0%3, with the leading zero a spreadsheet drops</source>
        <translation>%1: Spalte %2: %3 als 0%3 gelesen, mit der führenden Null, die eine Tabellenkalkulation weglässt</translation>
    </message>
    <message>
        <source>%1: %2 cells; the header has %3 columns</source>
        <translation>%1: %2 Zellen; die Kopfzeile hat %3 Spalten</translation>
    </message>
    <message>
        <source>%1: %2 cells, a filled one past the header&apos;s %3 columns</source>
        <translation>%1: %2 Zellen, eine gefüllte jenseits der %3 Spalten der Kopfzeile</translation>
    </message>
    <message>
        <source>1: no header row</source>
        <translation>1: keine Kopfzeile</translation>
    </message>
    <message>
        <source>%1: more than %2 parts; a declaration holds at most %2</source>
        <translation>%1: mehr als %2 Gemeinden; eine Erklärung fasst höchstens %2</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>%1 has findings (%2); see them with: gstz check %3</source>
        <translation>%1 hat Befunde (%2); anzusehen mit: gstz check %3</translation>
    </message>
    <message>
        <source>not in the CSV: %1</source>
        <translation>nicht in der CSV: %1</translation>
    </message>
    <message>
        <source>note: the total of %1 cannot be set to the parts&apos; sum %2</source>
        <translation>Hinweis: die Summe von %1 kann nicht auf die Summe der Gemeinden %2 gesetzt werden</translation>
    </message>
    <message>
        <source>note: %1: the total of %2 set to the parts&apos; sum %3 (it was %4)</source>
        <translation>Hinweis: %1: die Summe von %2 auf die Summe der Gemeinden %3 gesetzt (sie war %4)</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>note: %1: the total of %2 is %3, the parts&apos; sum %4; --set-totals sets it to the sum</source>
        <translation>Hinweis: %1: die Summe von %2 ist %3, die Summe der Gemeinden %4; --set-totals setzt sie auf diese</translation>
    </message>
    <message>
        <source>replaced, not in the CSV: %1</source>
        <translation>ersetzt, nicht in der CSV: %1</translation>
    </message>
    <message>
        <source>%1 more rows with too many or too few cells</source>
        <translation>%1 weitere Zeilen mit zu vielen oder zu wenigen Zellen</translation>
    </message>
    <message>
        <source>%1:%2:%3: not well-formed JSON: %4</source>
        <translation>%1:%2:%3: kein wohlgeformtes JSON: %4</translation>
    </message>
    <message>
        <source>%1: not a declaration: %2</source>
        <translation>%1: keine Erklärung: %2</translation>
    </message>
    <message>
        <source>%1:%2: not read: the JSON parser refused it</source>
        <translation>%1:%2: nicht gelesen: der JSON-Parser hat es zurückgewiesen</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>no scale</source>
        <translation>ohne Maßstab</translation>
    </message>
    <message>
        <source>%1: a workbook (%2), not CSV; save it as CSV: in LibreOffice with File &gt; Save As… &gt; Text CSV (.csv), in Excel with File &gt; Save As &gt; CSV UTF-8 (Comma delimited)</source>
        <translation>%1: eine Arbeitsmappe (%2), keine CSV-Datei; speichern Sie sie als CSV: in LibreOffice mit Datei &gt; Speichern unter… &gt; Dateityp Text CSV (.csv), in Excel mit Datei &gt; Speichern unter &gt; CSV UTF-8 (durch Trennzeichen getrennt)</translation>
    </message>
    <message>
        <source>%1:%2: the text is UTF-8 (&quot;%3&quot;), not Windows-1252; read it without --encoding</source>
        <translation>%1:%2: der Text ist UTF-8 („%3“), nicht Windows-1252; lesen Sie ihn ohne --encoding</translation>
    </message>
    <message>
        <source>%1: column %2: the control character U+%3 cannot stand in a cell</source>
        <translation>%1: Spalte %2: das Steuerzeichen U+%3 kann in keiner Zelle stehen</translation>
    </message>
    <message>
        <source>1: unknown column &quot;%1&quot;</source>
        <translation>1: unbekannte Spalte „%1“</translation>
    </message>
    <message>
        <source>1: the columns read are %1</source>
        <translation>1: gelesen werden die Spalten %1</translation>
    </message>
    <message>
        <source>1: no column %1, the official municipality key of each part</source>
        <translation>1: keine Spalte %1, der amtliche Gemeindeschlüssel jeder Gemeinde</translation>
    </message>
    <message>
        <source>1: no figure column: Zerl1 … Zerl5, one per scale, each part&apos;s figure of it</source>
        <translation>1: keine Spalte mit Werten: Zerl1 … Zerl5, eine je Zerlegungsmaßstab, mit dem Wert jeder Gemeinde</translation>
    </message>
    <message>
        <source>; the form takes whole euros</source>
        <translation>; die Erklärung nimmt ganze Euro</translation>
    </message>
    <message>
        <source>%1: column %2: %3 has 7 digits, where the column&apos;s other keys keep their leading zero: a municipality key has 8</source>
        <translation>%1: Spalte %2: %3 hat 7 Ziffern, während die anderen Schlüssel der Spalte ihre führende Null behalten: ein Gemeindeschlüssel hat 8</translation>
    </message>
    <message>
        <source>%1: column %2: %3 has 4 digits, where the column&apos;s other postal codes keep their leading zero: a postal code has 5</source>
        <translation>%1: Spalte %2: %3 hat 4 Ziffern, während die anderen Postleitzahlen der Spalte ihre führende Null behalten: eine Postleitzahl hat 5</translation>
    </message>
    <message>
        <source>%1: column %2: %3 read as 0%3, with the leading zero a spreadsheet drops; so are all %4 keys of 7 digits of the column, rows %5</source>
        <translation>%1: Spalte %2: %3 als 0%3 gelesen, mit der führenden Null, die eine Tabellenkalkulation weglässt; ebenso alle %4 Schlüssel mit 7 Ziffern der Spalte, Zeilen %5</translation>
    </message>
    <message>
        <source>%1: neither a number (column %2) nor a municipality key (column %3): every part names its municipality</source>
        <translation>%1: weder eine Nummer (Spalte %2) noch ein Gemeindeschlüssel (Spalte %3): jede Gemeinde muss benannt sein</translation>
    </message>
    <message>
        <source>; its figures are the sums of the rows above: it looks like a total row, which the declaration does not hold</source>
        <translation>; ihre Werte sind die Summen der Zeilen darüber: das sieht nach einer Summenzeile aus, die nicht in die Erklärung gehört</translation>
    </message>
    <message>
        <source>columns %1 and %2</source>
        <translation>Spalten %1 und %2</translation>
    </message>
    <message>
        <source>%1: column %2 holds names, but &quot;Gemeinde&quot; is the part&apos;s number; the town&apos;s column is headed E4101002, &quot;%3&quot; or &quot;Gemeinde (Ort)&quot;</source>
        <translation>%1: Spalte %2 enthält Namen, aber „Gemeinde“ ist die Nummer der Gemeinde; die Spalte des Orts heißt E4101002, „%3“ oder „Gemeinde (Ort)“</translation>
    </message>
    <message>
        <source>%1: %2: the same in one more row</source>
        <translation>%1: %2: dasselbe in einer weiteren Zeile</translation>
    </message>
    <message>
        <source>the argument &quot;%1&quot; is not valid in the locale&apos;s encoding: a file of that name can be neither read nor written; rename it or run under a locale that has it</source>
        <translation>das Argument „%1“ ist in der Zeichenkodierung der Locale nicht gültig: eine Datei dieses Namens kann weder gelesen noch geschrieben werden; benennen Sie sie um oder verwenden Sie eine Locale, die ihn darstellen kann</translation>
    </message>
    <message>
        <source>--output given more than once</source>
        <translation>--output mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>; the temporary file %1 is left: %2</source>
        <translation>; die temporäre Datei %1 bleibt zurück: %2</translation>
    </message>
    <message>
        <source>%1: another user&apos;s file, in a sticky folder anyone may write to</source>
        <translation>%1: Datei eines anderen Benutzers in einem Sticky-Ordner, in den jeder schreiben darf</translation>
    </message>
    <message>
        <source>Postcode</source>
        <extracomment>Short column head of the summary for the postal code, where &quot;Postleitzahl&quot; is too wide (German: &quot;PLZ&quot;)</extracomment>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>BEZEICHNUNG</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <translation>ÜBERSICHT</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>COMMANDS</source>
        <translation>BEFEHLE</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>not enough memory to read the input</source>
        <translation>nicht genug Speicher, um die Eingabe zu lesen</translation>
    </message>
    <message>
        <source>%1 at byte %2 is the first half of a character (a high surrogate) without its second: no character</source>
        <translation>%1 bei Byte %2 ist die erste Hälfte eines Zeichens (ein hohes Surrogat) ohne die zweite: kein Zeichen</translation>
    </message>
    <message>
        <source>%1 at byte %2 is the second half of a character (a low surrogate) without its first: no character</source>
        <translation>%1 bei Byte %2 ist die zweite Hälfte eines Zeichens (ein niedriges Surrogat) ohne die erste: kein Zeichen</translation>
    </message>
    <message>
        <source>the unit 0x%1 at byte %2 is beyond U+10FFFF: no character</source>
        <translation>die Einheit 0x%1 bei Byte %2 liegt jenseits von U+10FFFF: kein Zeichen</translation>
    </message>
    <message>
        <source>%1 at byte %2 is half of a character (a surrogate), which UTF-32 does not write: no character</source>
        <translation>%1 bei Byte %2 ist die Hälfte eines Zeichens (ein Surrogat), die UTF-32 nicht schreibt: kein Zeichen</translation>
    </message>
    <message>
        <source>the last unit has %1 of its %2 bytes: the input ends inside a character</source>
        <translation>die letzte Einheit hat %1 ihrer %2 Bytes: die Eingabe endet mitten in einem Zeichen</translation>
    </message>
    <message>
        <source>%1:%2:%3: not %4: %5</source>
        <translation>%1:%2:%3: kein gültiges %4: %5</translation>
    </message>
    <message>
        <source>byte %1 (line %2, column %3)</source>
        <translation>Byte %1 (Zeile %2, Spalte %3)</translation>
    </message>
    <message>
        <source>NOTES</source>
        <translation>HINWEISE</translation>
    </message>
    <message>
        <source>descriptor %1 is the converter&apos;s own, not one the caller passed</source>
        <translation>Deskriptor %1 gehört dem Konverter selbst, nicht dem Aufrufer</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>Short column head of the summary for the municipality key, beside the town&apos;s column (German: &quot;Schlüssel&quot;)</extracomment>
        <translation>Schlüssel</translation>
    </message>
    <message>
        <source>a form of FILE in the browser, checked as you type (127.0.0.1 only)</source>
        <translation>ein Formular von DATEI im Browser, geprüft bei der Eingabe (nur 127.0.0.1)</translation>
    </message>
    <message>
        <source>serve on port &lt;n&gt; of 127.0.0.1, not on a free one.</source>
        <translation>auf Port &lt;n&gt; von 127.0.0.1 bereitstellen, nicht auf einem freien.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>open no browser, only print the address.</source>
        <translation>keinen Browser öffnen, nur die Adresse ausgeben.</translation>
    </message>
    <message>
        <source>%1: %2: the same in %3 more rows: rows %4</source>
        <translation>%1: %2: dasselbe in %3 weiteren Zeilen: Zeilen %4</translation>
    </message>
    <message>
        <source>(the default)</source>
        <translation>(Vorgabe)</translation>
    </message>
    <message>
        <source>read FILE as &lt;form&gt; (%1), not as its first non-blank character says (&apos;&lt;&apos;: xml).</source>
        <translation>DATEI als &lt;Form&gt; lesen (%1), statt sie nach ihrem ersten Zeichen, das kein Leerzeichen ist, zu erkennen (&apos;&lt;&apos;: xml).</translation>
    </message>
    <message>
        <source>--from takes %1</source>
        <translation>--from erwartet %1</translation>
    </message>
    <message>
        <source>read the CSV in &lt;name&gt;: %1.</source>
        <translation>die CSV in &lt;Name&gt; lesen: %1.</translation>
    </message>
    <message>
        <source>--encoding takes %1</source>
        <translation>--encoding nimmt %1</translation>
    </message>
</context>
<context>
    <name>gstz diff</name>
    <message>
        <source>no %1 on %2</source>
        <translation>%1 fehlt auf %2</translation>
    </message>
    <message>
        <source>either side</source>
        <translation>beiden Seiten</translation>
    </message>
    <message>
        <source>A&apos;s side</source>
        <translation>der Seite von A</translation>
    </message>
    <message>
        <source>B&apos;s side</source>
        <translation>der Seite von B</translation>
    </message>
    <message>
        <source>%1 %2 is repeated</source>
        <translation>%1 %2 kommt mehrfach vor</translation>
    </message>
    <message>
        <source>%1 %2 and %3 are each found on one side only</source>
        <translation>%1 %2 und %3 stehen jeweils nur auf einer Seite</translation>
    </message>
    <message>
        <source>municipality key</source>
        <translation>Gemeindeschlüssel</translation>
    </message>
    <message>
        <source>%1 of A and %2 of B matched by number: %3</source>
        <translation>%1 von A und %2 von B nach ihrer laufenden Nummer zugeordnet: %3</translation>
    </message>
    <message>
        <source>%1 of A and %2 of B matched by position: %3</source>
        <translation>%1 von A und %2 von B nach ihrer Stelle in der Liste zugeordnet: %3</translation>
    </message>
</context>
<context>
    <name>gstz edit</name>
    <message>
        <source>no browser opened (xdg-open: %1); open the address above</source>
        <translation>kein Browser geöffnet (xdg-open: %1); öffnen Sie die Adresse oben</translation>
    </message>
    <message>
        <source>this server answers only to its own address</source>
        <translation>dieser Server antwortet nur unter seiner eigenen Adresse</translation>
    </message>
    <message>
        <source>no valid token: open the address gstz edit printed</source>
        <translation>kein gültiges Token: öffnen Sie die Adresse, die gstz edit ausgegeben hat</translation>
    </message>
    <message>
        <source>a request from another page</source>
        <translation>eine Anfrage von einer anderen Seite</translation>
    </message>
    <message>
        <source>edit needs a file, not standard input</source>
        <translation>edit braucht eine Datei, nicht die Standardeingabe</translation>
    </message>
    <message>
        <source>--port takes a number from 1 to 65535</source>
        <translation>--port nimmt eine Zahl von 1 bis 65535</translation>
    </message>
    <message>
        <source>the declaration is larger than 16 MB; edit its parts with gstz parts and gstz replace-parts</source>
        <translation>die Erklärung ist größer als 16 MB; bearbeiten Sie ihre Zerlegungsanteile mit gstz parts und gstz replace-parts</translation>
    </message>
    <message>
        <source>no such page</source>
        <translation>keine solche Seite</translation>
    </message>
    <message>
        <source>cannot listen on 127.0.0.1:%1: %2</source>
        <translation>kann nicht auf 127.0.0.1:%1 lauschen: %2</translation>
    </message>
    <message>
        <source>serving %1 until interrupted (Ctrl+C)</source>
        <translation>%1 wird bereitgestellt, bis zum Abbruch (Strg+C)</translation>
    </message>
    <message>
        <source>no browser opened; open the address above</source>
        <translation>kein Browser geöffnet; öffnen Sie die Adresse oben</translation>
    </message>
    <message>
        <source>GewSt 1 D declaration</source>
        <translation>Gewerbesteuerzerlegungserklärung (GewSt 1 D)</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>(new: the file is written when saved)</source>
        <translation>(neu: die Datei wird beim Speichern geschrieben)</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save a JSON draft beside it</source>
        <translation>Einen JSON-Entwurf daneben speichern</translation>
    </message>
    <message>
        <source>Download the XML</source>
        <translation>XML herunterladen</translation>
    </message>
    <message>
        <source>Reload from the disk</source>
        <translation>Von der Festplatte neu laden</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>No findings: the declaration is clean.</source>
        <translation>Keine Befunde: die Erklärung ist fehlerfrei.</translation>
    </message>
    <message>
        <source>Checking …</source>
        <translation>Wird geprüft …</translation>
    </message>
    <message>
        <source>%1 findings</source>
        <translation>%1 Befunde</translation>
    </message>
    <message>
        <source>The check failed: %1</source>
        <translation>Die Prüfung ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Saved to %1.</source>
        <translation>In %1 gespeichert.</translation>
    </message>
    <message>
        <source>Saved to %1 as a draft with %2 findings; a value the declaration cannot take is not kept.</source>
        <translation>In %1 als Entwurf mit %2 Befunden gespeichert; ein Wert, den die Erklärung nicht aufnehmen kann, bleibt nicht erhalten.</translation>
    </message>
    <message>
        <source>Saved, but the folder could not be flushed to the disk: a crash of the system may still bring back the old file. %1</source>
        <translation>Gespeichert, aber der Ordner konnte nicht auf die Festplatte geschrieben werden: ein Absturz des Systems kann die alte Datei zurückbringen. %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The XML is written only from a declaration without findings; save a JSON draft beside it instead.</source>
        <translation>Das XML wird nur aus einer Erklärung ohne Befunde geschrieben; speichern Sie stattdessen einen JSON-Entwurf daneben.</translation>
    </message>
    <message>
        <source>Not saved: the file changed on the disk since this page loaded it. Nothing was overwritten; reload it to see its content.</source>
        <translation>Nicht gespeichert: die Datei wurde auf der Festplatte geändert, seit diese Seite sie geladen hat. Nichts wurde überschrieben; laden Sie sie neu, um ihren Inhalt zu sehen.</translation>
    </message>
    <message>
        <source>The declaration is larger than the 16 MB this page sends; edit its parts with gstz parts and gstz replace-parts.</source>
        <translation>Die Erklärung ist größer als die 16 MB, die diese Seite sendet; bearbeiten Sie ihre Zerlegungsanteile mit gstz parts und gstz replace-parts.</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Add a row</source>
        <translation>Zeile hinzufügen</translation>
    </message>
    <message>
        <source>Remove row %1</source>
        <translation>Zeile %1 entfernen</translation>
    </message>
    <message>
        <source>Move row %1 up</source>
        <translation>Zeile %1 nach oben</translation>
    </message>
    <message>
        <source>Move row %1 down</source>
        <translation>Zeile %1 nach unten</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Rows copied from a spreadsheet are pasted from the focused cell on.</source>
        <translation>Aus einer Tabellenkalkulation kopierte Zeilen werden ab der Zelle mit dem Fokus eingefügt.</translation>
    </message>
    <message>
        <source>Not pasted: %1</source>
        <translation>Nicht eingefügt: %1</translation>
    </message>
    <message>
        <source>%1 rows pasted.</source>
        <translation>%1 Zeilen eingefügt.</translation>
    </message>
    <message>
        <source>Totals and the parts&apos; sums</source>
        <translation>Summen und die Summen der Zerlegungsanteile</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Total given</source>
        <translation>Angegebene Summe</translation>
    </message>
    <message>
        <source>Sum of the parts</source>
        <translation>Summe der Anteile</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine Angabe)</translation>
    </message>
    <message>
        <source>dd.mm.yyyy</source>
        <translation>TT.MM.JJJJ</translation>
    </message>
    <message>
        <source>%1 to %2 characters</source>
        <translation>%1 bis %2 Zeichen</translation>
    </message>
    <message>
        <source>at most %1 characters</source>
        <translation>höchstens %1 Zeichen</translation>
    </message>
    <message>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <source>at most %1 digits</source>
        <translation>höchstens %1 Ziffern</translation>
    </message>
    <message>
        <source>row %1: %2 cells, the table has %3 columns from the focused cell on</source>
        <translation>Zeile %1: %2 Zellen, die Tabelle hat ab der Zelle mit dem Fokus %3 Spalten</translation>
    </message>
    <message>
        <source>the rows cannot be read as parts</source>
        <translation>die Zeilen lassen sich nicht als Zerlegungsanteile lesen</translation>
    </message>
    <message>
        <source>1 finding</source>
        <translation>1 Befund</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>cannot create %1: its folder does not exist</source>
        <translation>%1 kann nicht angelegt werden: sein Ordner existiert nicht</translation>
    </message>
    <message>
        <source>Open the report page</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>Previous rows</source>
        <translation>Vorige Zeilen</translation>
    </message>
    <message>
        <source>Next rows</source>
        <translation>Nächste Zeilen</translation>
    </message>
    <message>
        <source>Rows %1 to %2 of %3</source>
        <translation>Zeilen %1 bis %2 von %3</translation>
    </message>
</context>
<context>
    <name>gstz labels</name>
    <message>
        <source>Declaration</source>
        <translation>Erklärung</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Main form</source>
        <translation>Hauptvordruck</translation>
    </message>
    <message>
        <source>Municipalities</source>
        <translation>Gemeinden</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Vorsatz</translation>
    </message>
    <message>
        <source>General information</source>
        <translation>Allgemeine Angaben</translation>
    </message>
    <message>
        <source>Apportionment</source>
        <translation>Angaben zur Zerlegung</translation>
    </message>
    <message>
        <source>Assistance</source>
        <translation>Mitwirkung</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Unternehmen</translation>
    </message>
    <message>
        <source>Other recipient</source>
        <translation>Abweichender Empfänger</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Rechtsform</translation>
    </message>
    <message>
        <source>Further statements</source>
        <translation>Ergänzende Angaben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Further designation</source>
        <translation>Weitere Bezeichnung</translation>
    </message>
    <message>
        <source>Company marked</source>
        <translation>Kennzeichen Unternehmen</translation>
    </message>
    <message>
        <source>Recipient, line 1</source>
        <translation>Empfänger, Zeile 1</translation>
    </message>
    <message>
        <source>Recipient, line 2</source>
        <translation>Empfänger, Zeile 2</translation>
    </message>
    <message>
        <source>Recipient, line 3</source>
        <translation>Empfänger, Zeile 3</translation>
    </message>
    <message>
        <source>Recipient, line 4</source>
        <translation>Empfänger, Zeile 4</translation>
    </message>
    <message>
        <source>Recipient, line 5</source>
        <translation>Empfänger, Zeile 5</translation>
    </message>
    <message>
        <source>Legal form marked</source>
        <translation>Kennzeichen Rechtsform</translation>
    </message>
    <message>
        <source>Further statements follow</source>
        <translation>Ergänzende Angaben folgen</translation>
    </message>
    <message>
        <source>Further statements (text)</source>
        <translation>Ergänzende Angaben (Text)</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Figures by § 29 (1) no. 2 GewStG</source>
        <translation>Werte nach § 29 Abs. 1 Nr. 2 GewStG</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Zerlegungsmaßstäbe</translation>
    </message>
    <message>
        <source>Kind of apportionment</source>
        <translation>Art der Zerlegung</translation>
    </message>
    <message>
        <source>Kind marked</source>
        <translation>Kennzeichen Art der Zerlegung</translation>
    </message>
    <message>
        <source>First figure</source>
        <translation>Erster Wert</translation>
    </message>
    <message>
        <source>Second figure</source>
        <translation>Zweiter Wert</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Zerlegungsmaßstab</translation>
    </message>
    <message>
        <source>Name of the scale</source>
        <translation>Bezeichnung des Maßstabs</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Total given</source>
        <translation>Angegebene Summe</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Postal code and town</source>
        <translation>Postleitzahl und Ort</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Further line 1</source>
        <translation>Weitere Zeile 1</translation>
    </message>
    <message>
        <source>Further line 2</source>
        <translation>Weitere Zeile 2</translation>
    </message>
    <message>
        <source>Further line 3</source>
        <translation>Weitere Zeile 3</translation>
    </message>
    <message>
        <source>Kind of assistance, line 1</source>
        <translation>Art der Mitwirkung, Zeile 1</translation>
    </message>
    <message>
        <source>Assistance marked</source>
        <translation>Kennzeichen Mitwirkung</translation>
    </message>
    <message>
        <source>Kind of assistance, line 2</source>
        <translation>Art der Mitwirkung, Zeile 2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Reference of the assistant</source>
        <translation>Aktenzeichen des Mitwirkenden</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Betriebsstätte</translation>
    </message>
    <message>
        <source>Postal code</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Gemeinde</translation>
    </message>
    <message>
        <source>Municipality key</source>
        <translation>Gemeindeschlüssel</translation>
    </message>
    <message>
        <source>Site marked</source>
        <translation>Kennzeichen Betriebsstätte</translation>
    </message>
    <message>
        <source>Second mark</source>
        <translation>Zweites Kennzeichen</translation>
    </message>
    <message>
        <source>Scale figures</source>
        <translation>Werte der Zerlegungsmaßstäbe</translation>
    </message>
    <message>
        <source>Partnerships and sole traders</source>
        <translation>Personengesellschaften und Einzelunternehmen</translation>
    </message>
    <message>
        <source>Figure for partnerships and sole traders</source>
        <translation>Wert für Personengesellschaften und Einzelunternehmen</translation>
    </message>
    <message>
        <source>Sub-case</source>
        <translation>Unterfallart</translation>
    </message>
    <message>
        <source>Procedure</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Tax number</source>
        <translation>Steuernummer</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Ordnungsbegriff</translation>
    </message>
    <message>
        <source>Identification number</source>
        <translation>Identifikationsnummer</translation>
    </message>
    <message>
        <source>Identification number of the spouse</source>
        <translation>Identifikationsnummer der Ehefrau</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Sender&apos;s street</source>
        <translation>Straße des Absenders</translation>
    </message>
    <message>
        <source>Sender&apos;s postal code</source>
        <translation>Postleitzahl des Absenders</translation>
    </message>
    <message>
        <source>Sender&apos;s town</source>
        <translation>Ort des Absenders</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>TeleNummer code</source>
        <translation>Kennung TeleNummer</translation>
    </message>
    <message>
        <source>Kind of reference number</source>
        <translation>Art der Ordnungsnummer</translation>
    </message>
    <message>
        <source>Return transmission</source>
        <translation>Rückübermittlung</translation>
    </message>
    <message>
        <source>Notice transmitted back</source>
        <translation>Rückübermittlung des Bescheids</translation>
    </message>
    <message>
        <source>Kind of return transmission</source>
        <translation>Art der Rückübermittlung</translation>
    </message>
    <message>
        <source>Key of the return transmission</source>
        <translation>Schlüssel der Rückübermittlung</translation>
    </message>
    <message>
        <source>Address for the return transmission</source>
        <translation>Adresse der Rückübermittlung</translation>
    </message>
</context>
<context>
    <name>gstz report</name>
    <message>
        <source>alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Nothing filled in.</source>
        <translation>Keine Angaben.</translation>
    </message>
    <message>
        <source>a figure without a scale index: not in the table&apos;s totals</source>
        <translation>ein Wert ohne Zerlegungsmaßstab: in keiner Summe der Tabelle enthalten</translation>
    </message>
    <message>
        <source>%1: the parts add up to %2, the apportionment settings give %3 (difference %4)</source>
        <translation>%1: Die Gemeinden ergeben zusammen %2, die Angaben zur Zerlegung nennen %3 (Differenz %4)</translation>
    </message>
    <message>
        <source>No scales given.</source>
        <translation>Keine Zerlegungsmaßstäbe angegeben.</translation>
    </message>
    <message>
        <source>Sum of the parts</source>
        <translation>Summe der Gemeinden</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Municipality parts</source>
        <translation>Gemeinden</translation>
    </message>
    <message>
        <source>No municipality parts.</source>
        <translation>Keine Gemeinden angegeben.</translation>
    </message>
    <message>
        <source>Share (%)</source>
        <translation>Anteil (%)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Shares per scale</source>
        <translation>Anteile je Zerlegungsmaßstab</translation>
    </message>
    <message>
        <source>No shares: the parts&apos; figures add up to no positive total.</source>
        <translation>Keine Anteile: Die Werte der Gemeinden ergeben zusammen keine positive Summe.</translation>
    </message>
    <message>
        <source>shares of %1</source>
        <translation>Anteile an %1</translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source>1 other part</source>
        <translation>1 weitere Gemeinde</translation>
    </message>
    <message>
        <source>%1 other parts</source>
        <translation>%1 weitere Gemeinden</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of the page: the translation&apos;s own (&quot;de&quot;).</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>GewSt 1 D declaration</source>
        <translation>Zerlegungserklärung GewSt 1 D</translation>
    </message>
    <message>
        <source>E21, version %1</source>
        <translation>E21, Version %1</translation>
    </message>
    <message>
        <source>tax number %1</source>
        <translation>Steuernummer %1</translation>
    </message>
    <message>
        <source>period %1</source>
        <translation>Zeitraum %1</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>No findings: the declaration passes every check.</source>
        <translation>Keine Befunde: Die Erklärung besteht alle Prüfungen.</translation>
    </message>
    <message>
        <source>Findings: %1</source>
        <translation>Befunde: %1</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>a second scale %1 in this part: both figures are sent, the table shows and counts both</source>
        <translation>Zerlegungsmaßstab %1 ein zweites Mal in dieser Gemeinde: Beide Werte werden übermittelt, die Tabelle zeigt und zählt beide</translation>
    </message>
</context>
</TS>
