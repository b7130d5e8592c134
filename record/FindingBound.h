#pragma once

#include "common/Finding.h"

#include <QCoreApplication>

namespace Quelvo::Record {

/// Keeps the findings of one check or read bounded where a document repeats one problem. Of a
/// row of findings of one kind at one place (the children of one record or object, one after
/// the other), the first rowLimit are kept as they are; one more finding at that place then
/// says how many followed. A document of a million unknown keys costs a hundred findings, not
/// a million, and still tells the user each kind of problem, its place and how often it stands.
class FindingBound
{
public:
    /// The findings of one row kept one by one.
    static constexpr int rowLimit = 100;

    /// Appends @p finding to @p findings, or counts it when it is beyond the limit of its row.
    /// @p place names the row: the record or object whose child the finding concerns.
    void add(Findings &findings, const QString &place, Finding &&finding)
    {
        if (m_row > 0 && finding.kind == m_kind && place == m_place) {
            if (++m_row > rowLimit) {
                countBeyond(findings);
                return;
            }
        } else {
            m_kind = finding.kind;
            m_place = place;
            m_row = 1;
            m_summary = -1;
        }
        findings.append(std::move(finding));
    }

    /// Whether a finding of @p kind at @p place would only be counted: its row is full.
    bool full(Finding::Kind kind, const QString &place) const
    {
        return m_row >= rowLimit && kind == m_kind && place == m_place;
    }

    /// Forgets the row: the findings were replaced.
    void reset() { m_row = 0; }

private:
    void countBeyond(Findings &findings)
    {
        // The count stands where the first finding left out would have stood: the findings
        // keep the order of the places, and the row ends with the last finding appended.
        if (m_summary < 0) {
            m_summary = findings.size();
            m_pattern = QCoreApplication::translate(
                    "Quelvo::Check", "%1 more findings of this kind here, not listed one by one");
            findings.append(Finding {m_place, m_kind, QString()});
        }
        findings[m_summary].message = m_pattern.arg(m_row - rowLimit);
    }

    Finding::Kind m_kind = Finding::Kind::UnknownKey;
    QString m_place;
    QString m_pattern;
    int m_row = 0;
    int m_summary = -1;
};

} // namespace Quelvo::Record
