#include "platform/print_service.h"

#include "platform/modal_service.h"
#include "platform/print_file_name.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPrintDialog>
#include <QPixmap>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextItem>
#include <cmath>

namespace {

// A job painting with the painter of a QPrinter's open document. The painter's
// state is the job's own: saved when the job starts, restored when it ends.
class PrinterJob final : public PrintJob {
public:
    PrinterJob(QPainter& painter, QPrinter& printer, std::function<void()> ended)
        : painter_(painter), printer_(printer), ended_(std::move(ended))
    {
    }
    ~PrinterJob() override
    {
        painter_.restore();
        if (ended_)
            ended_();
    }

    QPainter& painter() override { return painter_; }
    bool newPage() override { return printer_.newPage(); }

private:
    QPainter& painter_;
    QPrinter& printer_;
    std::function<void()> ended_;
};

// The documents of one QPrinter. On a printer every job is a document of its
// own. A PDF file stays open for the whole printout: each job continues it on
// a new page in its own orientation, so the file holds every job of the
// printout in order instead of the last one alone.
class PrinterDocument {
public:
    explicit PrinterDocument(QPrinter& printer)
        : printer_(printer)
    {
    }
    ~PrinterDocument() { end(); }
    PrinterDocument(const PrinterDocument&) = delete;
    PrinterDocument& operator=(const PrinterDocument&) = delete;

    std::unique_ptr<PrintJob> startJob(const QString& title, QPageLayout::Orientation orientation, bool inPrintout)
    {
        printer_.setPageOrientation(orientation);
        if (painter_.isActive()) {
            if (!printer_.newPage())
                return nullptr;
        } else {
            printer_.setDocName(title);
            if (!painter_.begin(&printer_))
                return nullptr;
        }
        painter_.save();
        // The page may have turned since the document began.
        const QRect page(0, 0, printer_.width(), printer_.height());
        painter_.setViewport(page);
        painter_.setWindow(page);
        const bool continued = inPrintout && printer_.outputFormat() == QPrinter::PdfFormat;
        return std::make_unique<PrinterJob>(painter_, printer_, continued ? std::function<void()>() : [this] { end(); });
    }

    // Finishes the open document: the file is complete, the job reaches the
    // printing system.
    void end()
    {
        if (painter_.isActive())
            painter_.end();
    }

private:
    QPrinter& printer_;
    QPainter painter_;
};

// Offers `path` in the print dialog's file field, keeping the destination
// chosen last: the printer, or a file.
void proposeFile(QPrinter& printer, const QString& path)
{
    const bool toPrinter = printer.outputFormat() == QPrinter::NativeFormat;
    const QString printerName = printer.printerName();
    // A ".pdf" name turns the printer into a PDF writer; naming the printer
    // turns it back, the name staying in the file field.
    printer.setOutputFileName(path);
    if (toPrinter && !printerName.isEmpty())
        printer.setPrinterName(printerName);
}

QString firstPrintFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// Any installed printer, or a PDF file, chosen in the print dialog. Without an
// installed printer the dialog still offers the PDF file. The file proposed is
// a new one named after the document, in the folder of the last file printed.
class QtPrintService final : public PrintService {
public:
    QtPrintService()
        : printer_(QPrinter::HighResolution), document_(printer_), folder_(firstPrintFolder())
    {
    }

    std::unique_ptr<PrintJob> startJob(const QString& title, QPageLayout::Orientation orientation) override
    {
        return document_.startJob(title, orientation, printing());
    }

protected:
    bool choosePrinter(const QString& documentName) override
    {
        proposeFile(printer_, freshPrintPath(folder_, documentName));
        QPrintDialog dialog(&printer_);
        dialog.setOption(QAbstractPrintDialog::PrintToFile);
        if (modalService().exec(dialog) != QDialog::Accepted)
            return false;
        if (printer_.outputFormat() == QPrinter::PdfFormat)
            folder_ = QFileInfo(printer_.outputFileName()).absolutePath();
        return true;
    }

    void endPrintout() override { document_.end(); }

private:
    QPrinter printer_;
    PrinterDocument document_;
    QString folder_;
};

class PdfPrintService final : public PrintService {
public:
    explicit PdfPrintService(const QString& path)
        : printer_(QPrinter::HighResolution), document_(printer_)
    {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path);
    }

    std::unique_ptr<PrintJob> startJob(const QString& title, QPageLayout::Orientation orientation) override
    {
        return document_.startJob(title, orientation, printing());
    }

protected:
    bool choosePrinter(const QString&) override { return true; }
    void endPrintout() override { document_.end(); }

private:
    QPrinter printer_;
    PrinterDocument document_;
};

PrintService* installed = nullptr;

QRect rounded(const QRectF& rect)
{
    return rect.toAlignedRect();
}

// Turns every painted primitive into a PrintedItem of the current page.
class RecordingEngine final : public QPaintEngine {
public:
    explicit RecordingEngine(RecordedJob& job)
        : QPaintEngine(QPaintEngine::AllFeatures), job_(job)
    {
    }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        PrintedItem printed{PrintedItem::Kind::Text, {}, item.text(), item.font(), {}};
        const int top = static_cast<int>(std::lround(baseline.y() - item.ascent()));
        printed.rect = QRect(static_cast<int>(std::lround(baseline.x())), top,
                             static_cast<int>(std::lround(item.width())),
                             static_cast<int>(std::lround(item.ascent() + item.descent())));
        add(std::move(printed));
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        add({PrintedItem::Kind::Picture, rounded(target), {}, {}, image.size()});
    }
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF&) override
    {
        add({PrintedItem::Kind::Picture, rounded(target), {}, {}, pixmap.size()});
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            add({PrintedItem::Kind::Rectangle, rounded(rects[i]), {}, {}, {}});
    }
    void drawEllipse(const QRectF& rect) override { add({PrintedItem::Kind::Ellipse, rounded(rect), {}, {}, {}}); }
    void drawLines(const QLineF* lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            add({PrintedItem::Kind::Line, QRect(lines[i].p1().toPoint(), lines[i].p2().toPoint()), {}, {}, {}});
    }

private:
    void add(PrintedItem item) { job_.pages.back().push_back(std::move(item)); }

    RecordedJob& job_;
};

class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(RecordedJob& job)
        : engine_(job), job_(job)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return job_.area.width();
        case PdmHeight: return job_.area.height();
        case PdmWidthMM: return job_.area.width() * 254 / (10 * job_.dotsPerInch);
        case PdmHeightMM: return job_.area.height() * 254 / (10 * job_.dotsPerInch);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return job_.dotsPerInch;
        case PdmNumColors: return 256;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    mutable RecordingEngine engine_;
    RecordedJob& job_;
};

class RecordingJob final : public PrintJob {
public:
    RecordingJob(RecordedJob job, std::vector<RecordedJob>& finished)
        : job_(std::move(job)), device_(job_), finished_(finished)
    {
        job_.pages.emplace_back();
        painter_.begin(&device_);
    }
    ~RecordingJob() override
    {
        painter_.end();
        finished_.push_back(std::move(job_));
    }

    QPainter& painter() override { return painter_; }
    bool newPage() override
    {
        job_.pages.emplace_back();
        return true;
    }

private:
    RecordedJob job_;
    RecordingDevice device_;
    QPainter painter_;
    std::vector<RecordedJob>& finished_;
};

} // namespace

bool PrintService::print(const QString& documentName, const std::function<void()>& documents)
{
    if (!choosePrinter(documentName))
        return false;
    printing_ = true;
    documents();
    printing_ = false;
    endPrintout();
    return true;
}

PrintService& printService()
{
    static QtPrintService qtService;
    return installed ? *installed : qtService;
}

void setPrintService(PrintService* service)
{
    installed = service;
}

std::unique_ptr<PrintService> pdfPrintService(const QString& path)
{
    return std::make_unique<PdfPrintService>(path);
}

RecordingPrintService::RecordingPrintService()
{
    setPrintService(this);
}

RecordingPrintService::~RecordingPrintService()
{
    setPrintService(nullptr);
}

bool RecordingPrintService::choosePrinter(const QString& documentName)
{
    ++dialogsShown;
    proposedNames << documentName;
    return acceptDialog;
}

std::unique_ptr<PrintJob> RecordingPrintService::startJob(const QString& title,
                                                          QPageLayout::Orientation orientation)
{
    RecordedJob job;
    job.title = title;
    job.orientation = orientation;
    job.area = orientation == QPageLayout::Landscape ? portraitArea.transposed() : portraitArea;
    job.dotsPerInch = dotsPerInch;
    return std::make_unique<RecordingJob>(std::move(job), jobs);
}
