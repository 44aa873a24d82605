#pragma once

#include "data/load_context.h"

#include <QString>
#include <array>
#include <string_view>

// Where the figures of each domain of the edition come from: an official
// public source, or an illustrative example. Screens that show illustrative
// figures say so with the edition's note, in the pupil's language.
enum class FigureDomain { CutOffMarks, FpCentres, FpStatistics, DegreeStatistics, CertificateHours };

class FigureSources {
public:
    // The domains in the order of the "ilustra" file, by their edition names.
    static constexpr std::array<std::string_view, 5> kDomainNames = {
        "cut-off-marks",     "fp-centres",        "fp-statistics",
        "degree-statistics", "certificate-hours"};
    static constexpr int kNoteLength = 45;
    // Character 7 of a certificah line whose hours a source confirms; blank
    // when they are illustrative within the certificate-hours domain.
    static constexpr char kConfirmedHoursMark = '+';

    // "ilustra": a line per domain, "1" illustrative or "0" official; the
    // language's "ilustra": the note, then the later-course note. A domain
    // without a line is illustrative.
    bool load(const LoadContext& ctx, const QString& flagsPath, const QString& notePath);

    bool illustrative(FigureDomain domain) const { return illustrative_[static_cast<size_t>(domain)]; }
    // The note a view of the domain shows beside its figures; empty when official.
    QString noteFor(FigureDomain domain) const { return illustrative(domain) ? note_ : QString(); }
    // The note beside figures of a later course's public offer (centres' cycles).
    const QString& laterCourseNote() const { return laterNote_; }

private:
    std::array<bool, kDomainNames.size()> illustrative_ = {true, true, true, true, true};
    QString note_;
    QString laterNote_;
};
