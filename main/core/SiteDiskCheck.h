#pragma once
// Whether the open site's file still holds what this instance loaded or last wrote. Another
// instance that saves the same site replaces the file; a save over it, or typing into the old
// text, must not go unnoticed.

#include "FileAttributes.h"

#include <QString>
#include <QStringList>

#include <future>

namespace sitedisk {

// What this instance knows of a site file.
struct Known {
    bool valid = false; // false: nothing known (the file could not be read)
    platform::FileStamp stamp;
    quint64 hash = 0;
};

quint64 linesHash(const QStringList &lines);

// The file as it is now, holding these lines (just read from it or just written to it).
Known knownAs(const QString &path, const QStringList &lines);

// As knownAs, with the stamp taken now and the lines' hash worked out on a thread of its own:
// on a big site the hash costs as much as showing the text, and it is first needed when the
// file is next compared.
std::future<Known> knownAsLater(const QString &path, const QStringList &lines);

// True when the file holds other lines than known, or has come into being since. A file that
// is gone holds nothing of anyone's and counts as unchanged; so does a file whose stamp moved
// while its lines stayed the same (known then takes the new stamp). Nothing known: unchanged.
bool changedSince(const QString &path, Known &known);

} // namespace sitedisk
