#pragma once
// QUELVO_LABEL, the mark a record header sets above a member's "///" line: the member's short
// label and the roles the converter gives it. gstz/field-meanings.cmake reads the marks into the
// field catalogue (gstz/Catalogue.h); the compiler only checks that the label is a text, so the
// mark adds nothing to the record.

/// QUELVO_LABEL(QT_TRANSLATE_NOOP("gstz labels", "Label"), Role, ...): the label of the member
/// below, and its FieldRole names (none, or several). Written with QT_TRANSLATE_NOOP so that
/// lupdate finds the label in the context the converter translates it in.
#define QUELVO_LABEL(...) QUELVO_LABEL_TEXT(__VA_ARGS__, )
/// QUELVO_LABEL's label alone (the roles are the catalogue's, not the compiler's).
#define QUELVO_LABEL_TEXT(label, ...) static_assert(sizeof(label) > 1, "a label is a text")
