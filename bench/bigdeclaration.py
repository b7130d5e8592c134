#!/usr/bin/env python3
"""bigdeclaration.py PARTS: a lawful declaration of PARTS municipality parts (at most 99999) on
standard output, as JSON, each part with five scales and every text at its longest, so that
`gstz json` of it is as large as a declaration of that many parts gets (about 280 MB at 99999).
For the memory figures in docs/performance.md (bench/memory.sh)."""
import json
import sys

parts = int(sys.argv[1]) if len(sys.argv) > 1 else 99999
if not 1 <= parts <= 99999:
    sys.exit("bigdeclaration.py: PARTS is 1 to 99999")


def v(value):
    return {"value": value}


def text(length, seed):
    # Two-byte letters where the form allows them: the longest a text gets in bytes.
    s = ("Überörtliche Straße %d " % seed) * 3
    return s[:length]


scales = [{"Zerlegungsmassstab": v("Zerl%d" % k), "E4101601": v(text(25, k)),
           "E4101602": v("Euro"), "E4100911": v(str(99999 * 99999999999 // 10 ** 6))}
          for k in range(1, 6)]
head = {
    "Version": 2020,
    "Vorsatz": {"Unterfallart": v("71"), "Vorgang": v("Veranlagung"), "StNr": v("9181081508155"),
                "Zeitraum": v("2020"), "AbsName": v("Muster Bau GmbH"),
                "AbsStr": v("Leopoldstraße 12"), "AbsPlz": v("80802"), "AbsOrt": v("München"),
                "Copyright": v("Muster Steuersoftware GmbH"), "OrdNrArt": v("S"),
                "Rueckuebermittlung": {"Bescheid": v("Ja")}},
    "GewSt1D": {"Allg": {"Untern": {"E4100301": v("Muster Bau GmbH"), "E4100401": v("GmbH")},
                         "Rechtsf": {"E4100810": v("Kapitalgesellschaft")}},
                "Ang_Zerl": {"Art": {"E4100922": v("Par_29_Absatz_1_Nummer_1_GewStG_Regelfall")},
                             "Abweichung": {"Zerl_Array": scales}}},
}
out = sys.stdout
body = json.dumps({"E21": head}, ensure_ascii=False)
out.write(body[:-2] + ', "GewSt1D_BS_Array": [')
for i in range(1, parts + 1):
    part = {"Gemeinde": v(str(i)),
            "BS": {"E4101009": v("80802"), "E4101002": v(text(25, i)),
                   "E4101102": v(text(30, i)), "E4101103": v("%08d" % (1000000 + i)),
                   "E4101301": v("Ja"), "E4101010": v("Ja"),
                   "Zerl_MS": {"Zerl_Array": [{"Zerlegungsmassstab": v("Zerl%d" % k),
                                               "E4101003": v(str(99999999999 - i))}
                                              for k in range(1, 6)]},
                   "PersG_EU": {"E4101008": v(str(99999999999 - i))}}}
    out.write(("," if i > 1 else "") + json.dumps(part, ensure_ascii=False))
out.write("]}}\n")
