<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>gstz</name>
    <message>
        <source>Converts a GewSt 1 D declaration (E21, version 2020) from its JSON storage form.

Commands:
  xml FILE         the ELSTER XML document (UTF-8; compact unless --pretty)
  json FILE        the JSON storage form as the library keeps it
  json --template  the full template of an empty declaration
  summary FILE     a short account of the declaration for checking it
  check FILE       what the declaration loses or breaks, one line PATH: MESSAGE
  fields           every field of the JSON form with its XML element and facets

xml and json refuse a declaration with findings (printed on standard error) and
write nothing, unless --lenient. FILE &quot;-&quot; reads standard input.

Exit codes: 0 done (check: no findings), 1 input or output error, 2 wrong usage,
3 findings.</source>
        <translation>Wandelt eine Erklärung GewSt 1 D (E21, Version 2020) aus ihrer JSON-Speicherform um.

Befehle:
  xml FILE         das ELSTER-XML-Dokument (UTF-8; kompakt außer mit --pretty)
  json FILE        die JSON-Speicherform, wie die Bibliothek sie hält
  json --template  die volle Vorlage einer leeren Erklärung
  summary FILE     eine kurze Übersicht der Erklärung zum Prüfen
  check FILE       was die Erklärung verliert oder verletzt, je Zeile PFAD: MELDUNG
  fields           jedes Feld der JSON-Form mit XML-Element und Facetten

xml und json weisen eine Erklärung mit Befunden zurück (auf der Standardfehlerausgabe)
und schreiben nichts, außer mit --lenient. FILE &quot;-&quot; liest die Standardeingabe.

Exit-Codes: 0 fertig (check: keine Befunde), 1 Fehler bei Ein- oder Ausgabe,
2 falscher Aufruf, 3 Befunde.</translation>
    </message>
    <message>
        <source>Write to &lt;file&gt; instead of standard output.</source>
        <translation>In &lt;file&gt; schreiben statt auf die Standardausgabe.</translation>
    </message>
    <message>
        <source>xml: indent the document.</source>
        <translation>xml: das Dokument einrücken.</translation>
    </message>
    <message>
        <source>json: write the empty template, read nothing.</source>
        <translation>json: die leere Vorlage schreiben, nichts lesen.</translation>
    </message>
    <message>
        <source>xml, json: convert despite findings, printed as warnings.</source>
        <translation>xml, json: trotz Befunden umwandeln, die als Warnungen ausgegeben werden.</translation>
    </message>
    <message>
        <source>check, fields: print JSON.</source>
        <translation>check, fields: JSON ausgeben.</translation>
    </message>
    <message>
        <source>Read FILE as &lt;form&gt; (json or xml), not as its first non-blank character says (&apos;&lt;&apos;: xml).</source>
        <translation>FILE als &lt;form&gt; lesen (json oder xml), nicht nach seinem ersten Zeichen außer Leerraum (&apos;&lt;&apos;: xml).</translation>
    </message>
    <message>
        <source>xml, json, summary, check or fields</source>
        <translation>xml, json, summary, check oder fields</translation>
    </message>
    <message>
        <source>The declaration in JSON or XML, or - for standard input.</source>
        <translation>Die Erklärung in JSON oder XML, oder - für die Standardeingabe.</translation>
    </message>
    <message>
        <source>; see --help</source>
        <translation>; siehe --help</translation>
    </message>
    <message>
        <source>no command given (xml, json or summary); see --help</source>
        <translation>kein Befehl angegeben (xml, json oder summary); siehe --help</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;; see --help</source>
        <translation>unbekannter Befehl &quot;%1&quot;; siehe --help</translation>
    </message>
    <message>
        <source>--pretty applies to xml only</source>
        <translation>--pretty gilt nur für xml</translation>
    </message>
    <message>
        <source>--template applies to json only</source>
        <translation>--template gilt nur für json</translation>
    </message>
    <message>
        <source>--lenient applies to xml and json only</source>
        <translation>--lenient gilt nur für xml und json</translation>
    </message>
    <message>
        <source>--json applies to check and fields only</source>
        <translation>--json gilt nur für check und fields</translation>
    </message>
    <message>
        <source>no input FILE given (- reads standard input)</source>
        <translation>keine Eingabedatei FILE angegeben (- liest die Standardeingabe)</translation>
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
        <source>--from takes json or xml</source>
        <translation>--from nimmt json oder xml</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1:%2: JSON does not parse: %3</source>
        <translation>%1:%2: JSON lässt sich nicht lesen: %3</translation>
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
        <translation>Vorsatz (Vorsatz)
</translation>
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
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Sender</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Company (Allg)
</source>
        <translation>Unternehmen (Allg)
</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Legal form</source>
        <translation>Rechtsform</translation>
    </message>
    <message>
        <source>Apportionment (Ang_Zerl)
</source>
        <translation>Zerlegung (Ang_Zerl)
</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Scales</source>
        <translation>Maßstäbe</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>  Scales
</source>
        <translation>  Maßstäbe
</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Municipality parts (GewSt1D_BS): %1
</source>
        <translation>Gemeindeteile (GewSt1D_BS): %1
</translation>
    </message>
    <message>
        <source>GewSt 1 D declaration (E21, version %1)

</source>
        <translation>Erklärung GewSt 1 D (E21, Version %1)

</translation>
    </message>
</context>
</TS>
