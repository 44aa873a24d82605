#pragma once

#include "data/load_context.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <string>
#include <vector>

// A temporary data folder for one test. Text is written as Windows-1252 with
// CR LF line ends, from UTF-8 literals.
class FixtureFolder {
public:
    FixtureFolder();

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

    void writeLines(const QString& name, const std::vector<std::string>& utf8Lines) const;
    void writeBytes(const QString& name, const QByteArray& bytes) const;
    void writeIntegers(const QString& name, const std::vector<int32_t>& values) const;
    void remove(const QString& name) const;
    // Empty when the file cannot be read.
    QByteArray readBytes(const QString& name) const;
    // The files of root/folder, and of its subfolders when asked, at the same
    // relative paths here.
    void copyFrom(const QString& root, const QString& folder, bool withSubfolders = true) const;

    // A context over this folder with its own abort flag.
    LoadContext context() { return LoadContext(path(), aborted); }
    bool aborted = false;

private:
    QTemporaryDir dir_;
};

// A file's bytes, empty when it cannot be read.
QByteArray fileBytes(const QString& path);

// Little-endian bytes of 32-bit integers.
QByteArray integerBytes(const std::vector<int32_t>& values);
