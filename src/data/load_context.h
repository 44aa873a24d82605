#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

// A file's lines (CR LF, LF or a lone CR end a line) as views into its bytes,
// which it keeps: loading a table copies each line once, into the table.
class Lines {
public:
    explicit Lines(QByteArray bytes);

    size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::string_view operator[](size_t index) const { return lines_[index]; }
    std::string_view front() const { return lines_.front(); }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }
    // Each line as a string of its own.
    std::vector<std::string> strings() const { return {lines_.begin(), lines_.end()}; }

private:
    QByteArray bytes_;
    std::vector<std::string_view> lines_;
};

} // namespace text

// What every loader needs: the data folder its paths are relative to, and the
// run's abort flag that a missing file sets.
class LoadContext {
public:
    LoadContext(QString dataFolder, bool& startupAborted);

    const QString& dataFolder() const { return folder_; }
    QString absolutePath(const QString& path) const;
    // Only regular files (or links to one) exist for the loaders: a folder or
    // a named pipe in a file's place reads as missing, and never blocks.
    bool exists(const QString& path) const;

    // The file's bytes, or nothing, without a message.
    std::optional<QByteArray> tryReadFile(const QString& path) const;
    // The file's bytes; a file that cannot be read is reported as missing.
    std::optional<QByteArray> readFile(const QString& path) const;
    // The file's lines (CR LF, LF or a lone CR end a line).
    std::optional<text::Lines> readLines(const QString& path) const;

    // "Faltan ficheros (path). Vuelva a instalar el programa", and abort.
    void reportMissing(const QString& path) const;
    // A message of the loaders' own (e.g. "mal 9").
    void say(const QString& text) const;
    void abort() const { aborted_ = true; }

private:
    QString folder_;
    bool& aborted_;
};

namespace text {
std::vector<std::string> splitLines(const QByteArray& bytes);
}
