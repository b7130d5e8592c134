<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Quelvo::Check</name>
    <message>
        <source>…&quot; (%1 characters)</source>
        <translation>…&quot; (%1 Zeichen)</translation>
    </message>
    <message>
        <source>the number %1</source>
        <translation>die Zahl %1</translation>
    </message>
    <message>
        <source>the text </source>
        <translation>der Text </translation>
    </message>
    <message>
        <source>an array</source>
        <translation>ein Array</translation>
    </message>
    <message>
        <source>an object</source>
        <translation>ein Objekt</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>%1 is no whole number in decimal digits%2: read as empty</source>
        <translation>%1 ist keine ganze Zahl aus Dezimalziffern%2: als leer gelesen</translation>
    </message>
    <message>
        <source> without a sign</source>
        <translation> ohne Vorzeichen</translation>
    </message>
    <message>
        <source>%1 is none of the names %2: read as empty</source>
        <translation>%1 ist keiner der Namen %2: als leer gelesen</translation>
    </message>
    <message>
        <source>%1 is no date of the form dd.MM.yyyy (such as 15.03.2021): read as empty</source>
        <translation>%1 ist kein Datum der Form TT.MM.JJJJ (wie 15.03.2021): als leer gelesen</translation>
    </message>
    <message>
        <source>%1 is no identification number of 11 digits: read as empty</source>
        <translation>%1 ist keine Identifikationsnummer aus 11 Ziffern: als leer gelesen</translation>
    </message>
    <message>
        <source>&quot;alias&quot; holds %1; it is a text: read as empty</source>
        <translation>in &quot;alias&quot; steht %1; erwartet wird ein Text: als leer gelesen</translation>
    </message>
    <message>
        <source>&quot;value&quot; holds %1; expected a whole number from %2 to %3 as text: read as empty</source>
        <translation>in &quot;value&quot; steht %1; erwartet wird eine ganze Zahl von %2 bis %3 als Text: als leer gelesen</translation>
    </message>
    <message>
        <source>&quot;value&quot; holds %1; expected one of the names %2 as text: read as empty</source>
        <translation>in &quot;value&quot; steht %1; erwartet wird einer der Namen %2 als Text: als leer gelesen</translation>
    </message>
    <message>
        <source>&quot;value&quot; holds %1; it is a text: read as empty</source>
        <translation>in &quot;value&quot; steht %1; erwartet wird ein Text: als leer gelesen</translation>
    </message>
    <message>
        <source>unknown key %1 in a leaf; allowed: alias, value: ignored</source>
        <translation>unbekannter Schlüssel %1 in einem Feld; erlaubt sind &quot;alias&quot; und &quot;value&quot;: ignoriert</translation>
    </message>
    <message>
        <source>the alias holds U+%1 at character %2, which XML 1.0 cannot carry: left out of the XML</source>
        <translation>der Alias enthält an Stelle %2 das Zeichen U+%1, das in XML 1.0 nicht zulässig ist: im XML weggelassen</translation>
    </message>
    <message>
        <source>the text holds U+%1 at character %2, which XML 1.0 cannot carry: left out of the XML</source>
        <translation>der Text enthält an Stelle %2 das Zeichen U+%1, das in XML 1.0 nicht zulässig ist: im XML weggelassen</translation>
    </message>
    <message>
        <source>the normalised text (trimmed, NFC)</source>
        <translation>der normalisierte Text (ohne Leerzeichen am Anfang und Ende, NFC)</translation>
    </message>
    <message>
        <source>the text</source>
        <translation>der Text</translation>
    </message>
    <message>
        <source>%1 has %2 characters; at most %3 are allowed%4</source>
        <translation>%1 hat %2 Zeichen; höchstens %3 sind erlaubt%4</translation>
    </message>
    <message>
        <source>: cut in the XML</source>
        <translation>: im XML gekürzt</translation>
    </message>
    <message>
        <source>%1 has %2 characters; at least %3 are required</source>
        <translation>%1 hat %2 Zeichen; mindestens %3 sind erforderlich</translation>
    </message>
    <message>
        <source>%1 is below %2: the type allows %3 numbers only</source>
        <translation>%1 ist kleiner als %2: hier sind nur %3 Zahlen erlaubt</translation>
    </message>
    <message>
        <source>positive</source>
        <translation>positive</translation>
    </message>
    <message>
        <source>non-negative</source>
        <translation>nicht negative</translation>
    </message>
    <message>
        <source>%1 has %2 digits; at most %3 are allowed</source>
        <translation>%1 hat %2 Ziffern; höchstens %3 sind erlaubt</translation>
    </message>
    <message>
        <source>the value %1 is none of %2 and has no XML code: written as empty text</source>
        <translation>der Wert %1 ist keiner von %2 und hat keinen XML-Code: als leerer Text geschrieben</translation>
    </message>
    <message>
        <source>the year %1 has no dd.MM.yyyy form; years 1 to 9999 are allowed</source>
        <translation>das Jahr %1 lässt sich nicht als TT.MM.JJJJ schreiben; erlaubt sind die Jahre 1 bis 9999</translation>
    </message>
    <message>
        <source>%1 has %2 digits; an identification number has %3</source>
        <translation>%1 hat %2 Ziffern; eine Identifikationsnummer hat %3</translation>
    </message>
    <message>
        <source>unknown key %1: ignored; allowed here: %2%3</source>
        <translation>unbekannter Schlüssel %1: ignoriert; erlaubt sind hier: %2%3</translation>
    </message>
    <message>
        <source> (did you mean &quot;%1&quot;?)</source>
        <translation> (gemeint ist wohl &quot;%1&quot;)</translation>
    </message>
    <message>
        <source>%1 here; expected an object%2: read as empty</source>
        <translation>hier steht %1; erwartet wird ein Objekt%2: als leer gelesen</translation>
    </message>
    <message>
        <source>%1 here; expected an array of objects: read as no items</source>
        <translation>hier steht %1; erwartet wird ein Array von Objekten: als Liste ohne Einträge gelesen</translation>
    </message>
    <message>
        <source>%1 items; at most %2 are kept: item %3 is dropped</source>
        <translation>%1 Einträge; höchstens %2 werden behalten: Eintrag %3 entfällt</translation>
    </message>
    <message>
        <source>%1 items; at most %2 are kept: items %3 to %1 are dropped</source>
        <translation>%1 Einträge; höchstens %2 werden behalten: die Einträge %3 bis %1 entfallen</translation>
    </message>
    <message>
        <source>unknown key %1 at the top level: ignored; allowed: E21%2</source>
        <translation>unbekannter Schlüssel %1 auf oberster Ebene: ignoriert; erlaubt ist nur E21%2</translation>
    </message>
    <message>
        <source> (did you mean &quot;E21&quot;?)</source>
        <translation> (gemeint ist wohl &quot;E21&quot;)</translation>
    </message>
    <message>
        <source>: nothing is read</source>
        <translation>: es wird nichts gelesen</translation>
    </message>
    <message>
        <source>no &quot;E21&quot; object at the top level</source>
        <translation>kein Objekt &quot;E21&quot; auf oberster Ebene</translation>
    </message>
    <message>
        <source>&quot;E21&quot; holds %1, not an object</source>
        <translation>in &quot;E21&quot; steht %1, kein Objekt</translation>
    </message>
    <message>
        <source>&quot;E21&quot; is empty: no &quot;Version&quot; and no content</source>
        <translation>&quot;E21&quot; ist leer: keine &quot;Version&quot; und kein Inhalt</translation>
    </message>
    <message>
        <source>&quot;E21&quot; has no &quot;Version&quot;; version %1 is read</source>
        <translation>&quot;E21&quot; hat keine &quot;Version&quot;; gelesen wird die Version %1</translation>
    </message>
    <message>
        <source>&quot;Version&quot; holds %1; only the number %2 is read</source>
        <translation>in &quot;Version&quot; steht %1; gelesen wird nur die Zahl %2</translation>
    </message>
    <message>
        <source>%1 has %2 digits, written as %3; an identification number has %4, the first of them not 0</source>
        <translation>%1 hat %2 Ziffern, geschrieben als %3; eine Identifikationsnummer hat %4 Ziffern, deren erste nicht 0 ist</translation>
    </message>
    <message>
        <source>%1 ends in %2; the check digit of its first ten digits is %3 (ISO 7064, MOD 11,10): a digit is wrong</source>
        <translation>%1 endet auf %2; die Prüfziffer der ersten zehn Ziffern ist %3 (ISO 7064, MOD 11,10): eine Ziffer ist falsch</translation>
    </message>
    <message>
        <source> (U+%1 at character %2; a number may carry only spaces, tabs and line breaks around its digits)</source>
        <translation> (U+%1 an Stelle %2; vor und nach ihren Ziffern darf eine Zahl nur Leerzeichen, Tabulatoren und Zeilenumbrüche enthalten)</translation>
    </message>
    <message>
        <source>no scale named for the figure %1: it is sent without saying what it apportions</source>
        <translation>für den Wert %1 ist kein Maßstab angegeben: er wird gesendet, ohne dass erkennbar ist, wonach er zerlegt</translation>
    </message>
    <message>
        <source>the scale %1 again, named by Zerl_Array[%2] already: both are sent; name each scale once in a list</source>
        <translation>der Maßstab %1 ist schon in Zerl_Array[%2] angegeben: beide werden gesendet; jeden Maßstab je Liste nur einmal angeben</translation>
    </message>
    <message>
        <source>the period %1 is written as %2; a period is a year from 1000 to 9999</source>
        <translation>der Zeitraum %1 wird als %2 geschrieben; ein Zeitraum ist ein Jahr von 1000 bis 9999</translation>
    </message>
    <message>
        <source>line %1, column %2: the key %3 again in this object (first at line %4, column %5): only the last of them is read</source>
        <translation>Zeile %1, Spalte %2: der Schlüssel %3 steht mehrfach in diesem Objekt (zuerst in Zeile %4, Spalte %5): nur der letzte wird gelesen</translation>
    </message>
    <message>
        <source>%1 more findings of this kind here, not listed one by one</source>
        <translation>%1 weitere Befunde dieser Art an dieser Stelle, nicht einzeln aufgeführt</translation>
    </message>
    <message>
        <source>a postal code</source>
        <translation>eine Postleitzahl</translation>
    </message>
    <message>
        <source>a year</source>
        <translation>eine Jahreszahl</translation>
    </message>
    <message>
        <source>the code</source>
        <translation>der Code</translation>
    </message>
    <message>
        <source>%1 has the form dd.MM.yyyy, but there is no such day: read as empty</source>
        <translation>%1 hat die Form TT.MM.JJJJ, doch diesen Tag gibt es nicht: als leer gelesen</translation>
    </message>
    <message>
        <source>%1 has %2 characters; %3 has %4 digits, and the number read from it is written as %4 digits</source>
        <translation>%1 hat %2 Zeichen; %3 hat %4 Ziffern, und die daraus gelesene Zahl wird mit %4 Ziffern geschrieben</translation>
    </message>
    <message>
        <source>%1 is not %2, the only name here: read as empty</source>
        <translation>%1 ist nicht %2, der einzige Name, der hier gilt: als leer gelesen</translation>
    </message>
    <message>
        <source>&quot;value&quot; holds %1; expected the name %2 as text: read as empty</source>
        <translation>in &quot;value&quot; steht %1; erwartet wird der Name %2 als Text: als leer gelesen</translation>
    </message>
    <message>
        <source>%1 has %2 digits; %3 has exactly %4 (0 to %5)</source>
        <translation>%1 hat %2 Ziffern; %3 hat genau %4 (0 bis %5)</translation>
    </message>
    <message>
        <source>the value %1 is not %2 and has no XML code: written as empty text</source>
        <translation>der Wert %1 ist nicht %2 und hat keinen XML-Code: als leerer Text geschrieben</translation>
    </message>
    <message>
        <source>%1 is the number of part [%2] too: one municipality is one part</source>
        <translation>%1 ist auch die Nummer der Gemeinde [%2]: jede Gemeinde steht nur einmal in der Erklärung</translation>
    </message>
    <message>
        <source>%1 is the official municipality key of part [%2] too: one municipality is one part</source>
        <translation>%1 ist auch der amtliche Gemeindeschlüssel der Gemeinde [%2]: jede Gemeinde steht nur einmal in der Erklärung</translation>
    </message>
    <message>
        <source>the document is empty: a JSON object was expected</source>
        <translation>das Dokument ist leer: erwartet wurde ein JSON-Objekt</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;]&quot;</source>
        <translation>&quot;,&quot; oder &quot;]&quot;</translation>
    </message>
    <message>
        <source>&quot;,&quot; or &quot;}&quot;</source>
        <translation>&quot;,&quot; oder &quot;}&quot;</translation>
    </message>
    <message>
        <source>a &quot;,&quot; before &quot;]&quot;: JSON has no comma after the last item</source>
        <translation>ein &quot;,&quot; vor &quot;]&quot;: in JSON steht nach dem letzten Eintrag kein Komma</translation>
    </message>
    <message>
        <source>a &quot;,&quot; before &quot;}&quot;: JSON has no comma after the last member</source>
        <translation>ein &quot;,&quot; vor &quot;}&quot;: in JSON steht nach dem letzten Schlüssel kein Komma</translation>
    </message>
    <message>
        <source>a key in double quotes</source>
        <translation>ein Schlüssel in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>&quot;:&quot; after the key</source>
        <translation>&quot;:&quot; nach dem Schlüssel</translation>
    </message>
    <message>
        <source>%1 after the end of the document: a JSON text holds one value</source>
        <translation>%1 nach dem Ende des Dokuments: ein JSON-Text enthält genau einen Wert</translation>
    </message>
    <message>
        <source>the byte 0x%1 is no UTF-8: a JSON text is written in UTF-8</source>
        <translation>das Byte 0x%1 ist kein UTF-8: ein JSON-Text wird in UTF-8 geschrieben</translation>
    </message>
    <message>
        <source>the end of the document</source>
        <translation>das Ende des Dokuments</translation>
    </message>
    <message>
        <source>the control character U+%1</source>
        <translation>das Steuerzeichen U+%1</translation>
    </message>
    <message>
        <source>the byte 0x%1</source>
        <translation>das Byte 0x%1</translation>
    </message>
    <message>
        <source>the document ends inside the array that begins at line %1, column %2: a &quot;]&quot; is missing</source>
        <translation>das Dokument endet innerhalb des Arrays, das in Zeile %1, Spalte %2 beginnt: es fehlt ein &quot;]&quot;</translation>
    </message>
    <message>
        <source>the document ends inside the object that begins at line %1, column %2: a &quot;}&quot; is missing</source>
        <translation>das Dokument endet innerhalb des Objekts, das in Zeile %1, Spalte %2 beginnt: es fehlt ein &quot;}&quot;</translation>
    </message>
    <message>
        <source>a comment (&quot;%1&quot;): JSON has no comments</source>
        <translation>ein Kommentar (&quot;%1&quot;): JSON kennt keine Kommentare</translation>
    </message>
    <message>
        <source>%1 where %2 should stand</source>
        <translation>%1, wo %2 stehen muss</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>arrays and objects nested deeper than %1 levels</source>
        <translation>Arrays und Objekte tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>%1 is no JSON number: a number has no &quot;+&quot; in front</source>
        <translation>%1 ist keine JSON-Zahl: vor einer Zahl steht kein &quot;+&quot;</translation>
    </message>
    <message>
        <source>%1 is no JSON number: a digit stands before the decimal point (&quot;0.5&quot;, not &quot;.5&quot;)</source>
        <translation>%1 ist keine JSON-Zahl: vor dem Dezimalpunkt steht eine Ziffer (&quot;0.5&quot;, nicht &quot;.5&quot;)</translation>
    </message>
    <message>
        <source>%1 is no JSON value: the words of JSON are true, false and null, in small letters; a text stands in double quotes</source>
        <translation>%1 ist kein JSON-Wert: die Wörter von JSON sind true, false und null, in Kleinbuchstaben; ein Text steht in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>%1 is no JSON number: a number does not begin with 0 followed by more digits</source>
        <translation>%1 ist keine JSON-Zahl: eine Zahl beginnt nicht mit 0 und weiteren Ziffern</translation>
    </message>
    <message>
        <source>%1 is a number this program cannot read: its size is beyond 4.9e-324 to 1.8e308</source>
        <translation>%1 ist eine Zahl, die dieses Programm nicht lesen kann: ihr Betrag liegt außerhalb von 4.9e-324 bis 1.8e308</translation>
    </message>
    <message>
        <source>%1 is no JSON number: a digit must follow &quot;-&quot;</source>
        <translation>%1 ist keine JSON-Zahl: nach &quot;-&quot; muss eine Ziffer folgen</translation>
    </message>
    <message>
        <source>%1 is no JSON number: digits must follow the decimal point</source>
        <translation>%1 ist keine JSON-Zahl: nach dem Dezimalpunkt müssen Ziffern folgen</translation>
    </message>
    <message>
        <source>%1 is no JSON number: digits must follow the exponent&apos;s &quot;e&quot;</source>
        <translation>%1 ist keine JSON-Zahl: nach dem &quot;e&quot; des Exponenten müssen Ziffern folgen</translation>
    </message>
    <message>
        <source>the text that begins here does not end: its closing double quote is missing</source>
        <translation>der Text, der hier beginnt, endet nicht: das schließende Anführungszeichen fehlt</translation>
    </message>
    <message>
        <source>the control character U+%1 stands as it is in a text; it is written &quot;%2&quot;</source>
        <translation>das Steuerzeichen U+%1 steht unmaskiert in einem Text; es wird &quot;%2&quot; geschrieben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no JSON escape; a backslash is written &quot;\\&quot;</source>
        <translation>&quot;%1&quot; ist keine JSON-Escape-Sequenz; ein Backslash wird &quot;\\&quot; geschrieben</translation>
    </message>
    <message>
        <source>%1 is no JSON escape: &quot;\u&quot; takes four hex digits (&quot;\u00e4&quot;)</source>
        <translation>%1 ist keine JSON-Escape-Sequenz: nach &quot;\u&quot; stehen vier Hexadezimalziffern (&quot;\u00e4&quot;)</translation>
    </message>
    <message>
        <source>&quot;\u%1&quot; is the second half of a character (a low surrogate) without its first: no character</source>
        <translation>&quot;\u%1&quot; ist die zweite Hälfte eines Zeichens (ein Low-Surrogate) ohne die erste: kein Zeichen</translation>
    </message>
    <message>
        <source>&quot;\u%1&quot; is the first half of a character (a high surrogate) without its second, &quot;\udc00&quot; to &quot;\udfff&quot;: no character</source>
        <translation>&quot;\u%1&quot; ist die erste Hälfte eines Zeichens (ein High-Surrogate) ohne die zweite, &quot;\udc00&quot; bis &quot;\udfff&quot;: kein Zeichen</translation>
    </message>
    <message>
        <source>the document is a JSON array, not an object</source>
        <translation>das Dokument ist ein JSON-Array, kein Objekt</translation>
    </message>
    <message>
        <source>the document is a JSON string, not an object</source>
        <translation>das Dokument ist ein JSON-Text (String), kein Objekt</translation>
    </message>
    <message>
        <source>the document is the JSON value true, not an object</source>
        <translation>das Dokument ist der JSON-Wert true, kein Objekt</translation>
    </message>
    <message>
        <source>the document is the JSON value false, not an object</source>
        <translation>das Dokument ist der JSON-Wert false, kein Objekt</translation>
    </message>
    <message>
        <source>the document is the JSON value null, not an object</source>
        <translation>das Dokument ist der JSON-Wert null, kein Objekt</translation>
    </message>
    <message>
        <source>the document is a JSON number, not an object</source>
        <translation>das Dokument ist eine JSON-Zahl, kein Objekt</translation>
    </message>
    <message>
        <source>the part names no municipality: neither its number (Gemeinde) nor its official municipality key (E4101103) is given</source>
        <translation>die Gemeinde ist nicht benannt: weder ihre Nummer (Gemeinde) noch ihr amtlicher Gemeindeschlüssel (E4101103) ist angegeben</translation>
    </message>
</context>
<context>
    <name>Quelvo::XmlReader</name>
    <message>
        <source> characters)</source>
        <translation> Zeichen)</translation>
    </message>
    <message>
        <source>elements nested deeper than %1 levels: not read</source>
        <translation>Elemente mehr als %1 Ebenen tief verschachtelt: nicht gelesen</translation>
    </message>
    <message>
        <source>empty: no number</source>
        <translation>leer: keine Zahl</translation>
    </message>
    <message>
        <source>empty: no value</source>
        <translation>leer: kein Wert</translation>
    </message>
    <message>
        <source>empty: no value of the list</source>
        <translation>leer: kein Wert der Liste</translation>
    </message>
    <message>
        <source> is no value of the list: left out</source>
        <translation> ist kein Wert der Liste: weggelassen</translation>
    </message>
    <message>
        <source>element &apos;%1&apos; after &apos;%2&apos;: read, written in schema order</source>
        <translation>Element &apos;%1&apos; nach &apos;%2&apos;: gelesen, in der Reihenfolge des Schemas geschrieben</translation>
    </message>
    <message>
        <source>a second element &apos;%1&apos;: dropped, the first is kept</source>
        <translation>ein zweites Element &apos;%1&apos;: verworfen, das erste bleibt erhalten</translation>
    </message>
    <message>
        <source>: text where only elements may stand, left out</source>
        <translation>: Text, wo nur Elemente stehen dürfen, weggelassen</translation>
    </message>
    <message>
        <source>no version attribute (the version is %1): not read</source>
        <translation>kein Attribut &quot;version&quot; (die Version ist %1): nicht gelesen</translation>
    </message>
    <message>
        <source>no root element</source>
        <translation>kein Wurzelelement</translation>
    </message>
    <message>
        <source>not read: line %1, column %2: %3</source>
        <translation>nicht gelesen: Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>element %1 in namespace %2, not the declaration&apos;s: left out</source>
        <translation>Element %1 im Namensraum %2, nicht in dem der Erklärung: weggelassen</translation>
    </message>
    <message>
        <source>no element %1 here: left out</source>
        <translation>ein Element %1 gehört nicht hierher: weggelassen</translation>
    </message>
    <message>
        <source>no attribute %1 here: left out</source>
        <translation>ein Attribut %1 gehört nicht hierher: weggelassen</translation>
    </message>
    <message>
        <source>the root element is %1 in namespace %2, not &apos;%3&apos; in &apos;%4&apos;: not read</source>
        <translation>das Wurzelelement ist %1 im Namensraum %2, nicht &apos;%3&apos; in &apos;%4&apos;: nicht gelesen</translation>
    </message>
    <message>
        <source>version %1, not %2: not read</source>
        <translation>Version %1, nicht %2: nicht gelesen</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>not read: </source>
        <translation>nicht gelesen: </translation>
    </message>
    <message>
        <source>: a byte that is not UTF-8 (0x%1), the encoding of the document</source>
        <translation>: ein Byte (0x%1), das in UTF-8, der Kodierung des Dokuments, ungültig ist</translation>
    </message>
    <message>
        <source>a document type declaration: not read</source>
        <translation>eine Dokumenttyp-Deklaration: nicht gelesen</translation>
    </message>
    <message>
        <source>a start tag with more than %1 attributes: not read</source>
        <translation>ein Start-Tag mit mehr als %1 Attributen: nicht gelesen</translation>
    </message>
    <message>
        <source>more than %1 namespace declarations in scope: not read</source>
        <translation>mehr als %1 Namensraum-Deklarationen im Gültigkeitsbereich: nicht gelesen</translation>
    </message>
    <message>
        <source>line breaks and indentation around the text, left out: read as %1 (xml:space=&quot;preserve&quot; keeps them)</source>
        <translation>Zeilenumbrüche und Einrückung um den Text weggelassen: gelesen als %1 (mit xml:space=&quot;preserve&quot; bleiben sie erhalten)</translation>
    </message>
    <message>
        <source>%1 is none of the codes %2: read as its code %3</source>
        <translation>%1 ist keiner der Codes %2: als der zugehörige Code %3 gelesen</translation>
    </message>
    <message>
        <source>xml:space %1 is neither &apos;preserve&apos; nor &apos;default&apos;: left out</source>
        <translation>xml:space %1 ist weder &apos;preserve&apos; noch &apos;default&apos;: weggelassen</translation>
    </message>
    <message>
        <source>%1 is not %2, the only code here: read as its code %3</source>
        <translation>%1 ist nicht %2, der einzige Code, der hier gilt: als der zugehörige Code %3 gelesen</translation>
    </message>
    <message>
        <source>the XML declaration may hold version, encoding and standalone, in that order, and nothing else</source>
        <translation>die XML-Deklaration darf version, encoding und standalone enthalten, in dieser Reihenfolge, und sonst nichts</translation>
    </message>
    <message>
        <source>a value the XML declaration&apos;s %1 cannot have</source>
        <translation>ein Wert, den %1 in der XML-Deklaration nicht haben kann</translation>
    </message>
    <message>
        <source>an XML declaration without its version</source>
        <translation>eine XML-Deklaration ohne ihre Version</translation>
    </message>
    <message>
        <source>a tag without a name</source>
        <translation>ein Tag ohne Namen</translation>
    </message>
    <message>
        <source>%1 in the name %2: no XML name</source>
        <translation>%1 im Namen %2: kein XML-Name</translation>
    </message>
</context>
</TS>
