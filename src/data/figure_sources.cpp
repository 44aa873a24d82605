#include "data/figure_sources.h"

#include "platform/cp1252.h"

bool FigureSources::load(const LoadContext& ctx, const QString& flagsPath, const QString& notePath)
{
    const auto flags = ctx.readLines(flagsPath);
    if (!flags)
        return false;
    const auto note = ctx.readLines(notePath);
    if (!note)
        return false;
    for (size_t k = 0; k < illustrative_.size(); ++k)
        illustrative_[k] = k >= flags->size() || !(*flags)[k].starts_with('0');
    auto line = [&](size_t k) {
        return k < note->size() ? cp1252::decode((*note)[k]).left(kNoteLength).trimmed() : QString();
    };
    note_ = line(0);
    laterNote_ = line(1);
    return true;
}
