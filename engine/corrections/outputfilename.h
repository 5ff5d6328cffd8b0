#pragma once
// The check of a name for a file written into SaveData (by the corrections and by the import): a
// plain file name that the file system can hold and that reads as it is written.

#include <QString>

// Throws InvalidValueError, naming the name, what it was to name (`fileKind`, "a corrected file")
// and the reason, unless `name` is a plain file name: not empty, no folder (none of
// < > : " / \ | ? *, not "." or ".."), no control character (U+0000 to U+001F, U+007F, U+0080 to
// U+009F), no direction control (U+202A to U+202E, U+2066 to U+2069), and at most 255 bytes in
// the file system's encoding.
void CheckOutputFileName(const QString& name, const QString& fileKind);
