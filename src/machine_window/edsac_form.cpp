/*
 * Joins the desktop controller to the machine's window: the controller's signals refresh the
 * displays, lamp, paper and labels, while the buttons and the dial send commands back to it. The
 * constructor creates and connects the controls; FormShow then gives them places and fonts, builds
 * the bitmap and shows the window. The monitor, the clock and the picture view share that one
 * bitmap: the first two draw into it, and update() on the view brings it to the screen. Pointer
 * moves over the hot-spots become texts read from the machine's state and leave through hintShown.
 */
#include "machine_window/edsac_form.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

#include "display/inspection_hints.h"
#include "machine_window/dial_digit.h"
#include "machine_window/hot_spot.h"
#include "machine_window/output_pane.h"
#include "machine_window/panel_picture.h"
#include "machine_window/picture_view.h"
#include "machine_window/stop_lamp.h"
#include "machine_window/symbol_font.h"
#include "machine_window/up_down_arrows.h"

namespace edsac {

namespace {

// The local paths a drag carries, in its order; none unless every item of
// the drag is a local file, so that nothing of a drop is quietly lost.
QStringList LocalFiles(const QMimeData* data) {
    QStringList paths;
    if (!data || !data->hasUrls()) return paths;
    for (const QUrl& url : data->urls()) {
        // One item that is not a local file empties the whole list: two files and a web link give
        // nothing, not two paths.
        if (!url.isLocalFile()) return {};
        paths.append(url.toLocalFile());
    }
    return paths;
}

// Opening a dropped file only reads it: the drag is taken as a copy, or a
// link, never as a move, which would tell the source to delete its files.
bool TakeAsCopy(QDropEvent* event) {
    // Copy is tried first, so it wins when the source offers both; a source that offers just a
    // move gets false, and the event is not accepted here.
    for (Qt::DropAction action : {Qt::CopyAction, Qt::LinkAction}) {
        if (event->possibleActions() & action) {
            event->setDropAction(action);
            event->accept();
            return true;
        }
    }
    return false;
}

// Files that can be taken: local ones, offered as a copy or a link.
bool TakeFiles(QDropEvent* event) { return !LocalFiles(event->mimeData()).isEmpty() && TakeAsCopy(event); }

}  // namespace

// Members are initialised in the order the class declares them, whatever the order written here,
// so machine_ and settings_ have to be declared before monitor_ and clock_, which are built from
// them.
TEdsacForm::TEdsacForm(DesktopController& controller, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      controller_(controller), settings_(controller.Values()), machine_(controller.Machine()), monitor_(machine_.state),
      clock_(machine_.state, settings_) {
    setWindowTitle(QStringLiteral("Edsac"));
    setObjectName(QStringLiteral("EdsacForm"));
    setAcceptDrops(true);
    // The controls must exist before anything is connected to them, and ShowProgram writes into
    // laMemo_. It is called once by hand because programChanged tells of changes after the
    // connection, not of the state found at the start.
    CreateControls();
    WireHotSpots();
    ObserveController();
    ShowProgram();
}

TEdsacForm::~TEdsacForm() = default;

void TEdsacForm::ObserveController() {
    DesktopController* c = &controller_;
    connect(c, &DesktopController::programChanged, this, [this] { ShowProgram(); });
    connect(c, &DesktopController::paperChanged, this, [this] { SyncOutput(); });
    connect(c, &DesktopController::stopLampChanged, this, [this](bool on) { SetStopLamp(on); });
    connect(c, &DesktopController::longTankStale, this, [this] { monitor_.LongTankStale(); });
    connect(c, &DesktopController::registersStale, this, [this] { monitor_.RegistersStale(); });
    connect(c, &DesktopController::longTankChanged, this, [this] { monitor_.RefreshLongTank(); });
    connect(c, &DesktopController::shortTanksChanged, this, [this] { monitor_.RefreshShortTanks(); });
    connect(c, &DesktopController::clockChanged, this, [this] { RefreshClock(); });
    // The display refreshes above do not call update() themselves; this signal does it for them,
    // and Qt merges several update() calls into one painting.
    connect(c, &DesktopController::pictureStale, this, [this] { imMediumScreen_->update(); });
    connect(c, &DesktopController::selectLongTankFromSelector, this,
            [this] { monitor_.SelectLongTank(LT_UpDown_->Position()); });
    connect(c, &DesktopController::storeEdited, this, [this] { ShowStoreChange(); });
}

// Controls are created in the order in which they stack: where two overlap,
// the later one takes the mouse.
// The children are made in the order they stack, back to front.
void TEdsacForm::CreateControls() {
    CreateScreens();
    CreateConsole();
}

// The picture, the program's label, the hot-spots and the output pane.
void TEdsacForm::CreateScreens() {
    imMediumScreen_ = new PictureView(this);
    imMediumScreen_->setObjectName(QStringLiteral("imMediumScreen"));
    // Made before the hot-spots of the single registers, so that where they overlap those get the
    // pointer and this one the space around them.
    hsREGSouter_ = new HotSpot(this, QStringLiteral("hsREGSouter"), Qt::ArrowCursor);

    laMemo_ = new QLabel(this);
    laMemo_->setObjectName(QStringLiteral("laMemo"));
    laMemo_->setAlignment(Qt::AlignCenter);
    laMemo_->setAutoFillBackground(true);
    QPalette memoPalette = laMemo_->palette();
    memoPalette.setColor(QPalette::Window, QColor(0, 0, 128));
    memoPalette.setColor(QPalette::WindowText, Qt::white);
    laMemo_->setPalette(memoPalette);

    hsSCR_ = new HotSpot(this, QStringLiteral("hsSCR"), Qt::ArrowCursor);
    hsOrder_ = new HotSpot(this, QStringLiteral("hsOrder"), Qt::UpArrowCursor);
    hsMPR_ = new HotSpot(this, QStringLiteral("hsMPR"), Qt::UpArrowCursor);
    hsMPD_ = new HotSpot(this, QStringLiteral("hsMPD"), Qt::UpArrowCursor);
    hsACC_ = new HotSpot(this, QStringLiteral("hsACC"), Qt::UpArrowCursor);
    hsLTouter_ = new HotSpot(this, QStringLiteral("hsLTouter"), Qt::ArrowCursor);
    hsLT_ = new HotSpot(this, QStringLiteral("hsLT"), Qt::UpArrowCursor);
    // A disabled widget gets no mouse events, so these give no hints until SetHints enables them.
    // hsREGSouter_, whose handler just clears the hint, is left enabled.
    for (HotSpot* h : {hsSCR_, hsOrder_, hsMPR_, hsMPD_, hsACC_, hsLTouter_, hsLT_}) h->setEnabled(false);

    memoEdsacOutput_ = new OutputPane(this);
    memoEdsacOutput_->setObjectName(QStringLiteral("memoEdsacOutput"));
    // Nothing can be dropped into the read-only pane: files dropped on it
    // go to the window, as anywhere else on the picture.
    memoEdsacOutput_->setAcceptDrops(false);
    // The viewport is a widget of its own inside the pane and the one the pointer is over, so it
    // has to refuse drops as well.
    memoEdsacOutput_->viewport()->setAcceptDrops(false);
}

// The long-tank selector, the console's buttons, the dial, the stop lamp
// and the clock's label.
void TEdsacForm::CreateConsole() {
    LTindicator_ = new QLabel(QStringLiteral("0"), this);
    LTindicator_->setObjectName(QStringLiteral("LTindicator"));
    LTindicator_->hide();

    LT_UpDown_ = new UpDownArrows(this, 0, 31);
    connect(LT_UpDown_, &UpDownArrows::stepped, this, [this](int position) {
        // The selection comes first, because the captions are read back from monitor_ and not from
        // the position.
        monitor_.SelectLongTank(position);
        SetLongTankCaptions();
        imMediumScreen_->update();
    });
    LT_UpDown_->setObjectName(QStringLiteral("LT_UpDown"));

    // One maker for the five console buttons: each holds a pointer to the Console method it stands
    // for, and a click hands that to the controller instead of calling the console from here.
    auto button = [this](const char* name, const char* caption, void (Console::*command)()) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        // The console's buttons never keep the keyboard focus.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, command] { controller_.ConsoleCommand(command); });
        return b;
    };
    buClear_ = button("buClear", "Clear", &Console::Clear);
    buReset_ = button("buReset", "Reset", &Console::Reset);
    buStart_ = button("buStart", "Start", &Console::Start);
    buSingleEP_ = button("buSingleEP", "Single E.P", &Console::SingleEP);
    buStop_ = button("buStop", "Stop", &Console::Stop);

    for (int i = 1; i <= 10; ++i) {
        // The dial counts from 1 and the array from 0: number 10, which is the digit 0, lies in
        // stDial_[9] and is named stDial10.
        stDial_[i - 1] = new DialDigit(i, this);
        connect(stDial_[i - 1], &DialDigit::dialled, this, [this](int n) { controller_.Dial(n); });
        stDial_[i - 1]->setObjectName(QStringLiteral("stDial%1").arg(i));
    }

    shapeStopLight_ = new StopLamp(this);
    shapeStopLight_->setObjectName(QStringLiteral("shapeStopLight"));

    stLTindex_ = new QLabel(QStringLiteral("0"), this);
    stLTindex_->setObjectName(QStringLiteral("stLTindex"));
    stLTindex_->setAlignment(Qt::AlignCenter);
    stLTindex_->setAutoFillBackground(true);
    QPalette indexPalette = stLTindex_->palette();
    indexPalette.setColor(QPalette::Window, Qt::black);
    indexPalette.setColor(QPalette::WindowText, QColor(0, 255, 0));
    stLTindex_->setPalette(indexPalette);

    Label1_ = new QLabel(this);
    Label1_->setObjectName(QStringLiteral("Label1"));
    QPalette clockPalette = Label1_->palette();
    clockPalette.setColor(QPalette::WindowText, Qt::white);
    Label1_->setPalette(clockPalette);
    // A placeholder size; RefreshClock fits the label to its text and places it once the clock
    // says it is visible.
    Label1_->setGeometry(0, 0, 1, 1);
    Label1_->hide();
}

// The long tank alone uses the pointer's position, to find the word under it; the other displays
// have one text each, wherever the pointer is.
void TEdsacForm::WireHotSpots() {
    connect(hsLT_, &HotSpot::moved, this, [this](QPoint at) { hsLTMouseMove(at); });
    connect(hsSCR_, &HotSpot::moved, this, [this](QPoint) { hsSCRMouseMove(); });
    connect(hsOrder_, &HotSpot::moved, this, [this](QPoint) { hsOrderMouseMove(); });
    connect(hsMPR_, &HotSpot::moved, this, [this](QPoint) { hsMPRMouseMove(); });
    connect(hsMPD_, &HotSpot::moved, this, [this](QPoint) { hsMPDMouseMove(); });
    connect(hsACC_, &HotSpot::moved, this, [this](QPoint) { hsACCMouseMove(); });
    // The frames about the displays clear the bar, so that no hint stands
    // once the pointer has left the display it describes.
    connect(hsLTouter_, &HotSpot::moved, this, [this](QPoint) { ShowHint({}); });
    connect(hsREGSouter_, &HotSpot::moved, this, [this](QPoint) { ShowHint({}); });
}

// Can run more than once: each call takes the current scale factor, replaces the bitmap and places
// the controls anew. The bitmap and the geometry have to reach monitor_ and clock_ before they
// draw, so the drawing comes last.
void TEdsacForm::FormShow() {
    layout_ = ComputeLayout(settings_.EdsacFormScaleFactor, SymbolFontMissing());
    SetupScreen();
    geometry_ = ComputeGeometry(layout_.ScaleFactor);
    monitor_.SetGeometry(geometry_);
    clock_.SetGeometry(geometry_);
    // Powering on belongs to the first showing alone; later calls leave the machine as it is and
    // just draw it again.
    if (firstShow_) {
        controller_.PowerOn();
        monitor_.InitDisplays();
        QFont indexFont(QStringLiteral("Courier New"));
        indexFont.setBold(true);
        indexFont.setPointSize(layout_.stLTindexFontSize);
        stLTindex_->setFont(indexFont);
        LTindicator_->setFont(indexFont);
        firstShow_ = false;
    } else {
        // The bitmap the displays had drawn into was replaced.
        monitor_.RedrawAllDisplays();
    }
    RefreshClock();
    imMediumScreen_->update();
}

void TEdsacForm::SetupScreen() {
    // Assigning the new image destroys the old one, so monitor_, clock_ and the picture view must
    // each be given the new pointer before they draw again. tabulaRasa_ remains the owner.
    tabulaRasa_ = std::make_unique<QImage>(layout_.ClientSize, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; the black shows wherever the panel picture does not
    // reach.
    tabulaRasa_->fill(Qt::black);
    {
        // The block ends this painter before the bitmap is handed to the displays, which draw on
        // it in their turn.
        QPainter painter(tabulaRasa_.get());
        painter.drawImage(0, 0, LoadPanelPicture(layout_.PictureResource));
    }
    monitor_.SetBitmap(tabulaRasa_.get());
    clock_.SetBitmap(tabulaRasa_.get());
    imMediumScreen_->SetBitmap(tabulaRasa_.get());
    setFixedSize(layout_.ClientSize);
    PlaceControls();
    // Shown once sized: a window resized after showing but before the window
    // manager has framed it loses its frame place and lands lower by the
    // title bar's height.
    show();
}

void TEdsacForm::PlaceControls() {
    const MachineWindowLayout& l = layout_;
    imMediumScreen_->setGeometry(QRect(QPoint(0, 0), l.ClientSize));

    QFont buttonFont = font();
    buttonFont.setBold(true);
    buttonFont.setPointSize(l.ButtonFontSize);
    const std::pair<QPushButton*, QRect> buttons[] = {{buClear_, l.buClear},
                                                      {buReset_, l.buReset},
                                                      {buStart_, l.buStart},
                                                      {buStop_, l.buStop},
                                                      {buSingleEP_, l.buSingleEP}};
    for (const auto& [b, r] : buttons) {
        b->setGeometry(r);
        b->setFont(buttonFont);
    }
    QPalette stopPalette = buStop_->palette();
    stopPalette.setColor(QPalette::ButtonText, QColor(128, 0, 0));
    buStop_->setPalette(stopPalette);

    QFont memoFont(QStringLiteral("System"));
    memoFont.setPointSize(l.LabelFontSize);
    laMemo_->setFont(memoFont);
    laMemo_->setGeometry(l.laMemo);
    memoEdsacOutput_->setGeometry(l.memoEdsacOutput);

    const std::pair<HotSpot*, QRect> spots[] = {{hsREGSouter_, l.hsREGSouter},
                                                {hsSCR_, l.hsSCR},
                                                {hsOrder_, l.hsOrder},
                                                {hsMPR_, l.hsMPR},
                                                {hsMPD_, l.hsMPD},
                                                {hsACC_, l.hsACC},
                                                {hsLT_, l.hsLT},
                                                {hsLTouter_, l.hsLTouter}};
    for (const auto& [h, r] : spots) h->setGeometry(r);

    LT_UpDown_->setGeometry(l.LT_UpDown);
    stLTindex_->setGeometry(l.stLTindex);
    // Starts from the label's present font, so that the family and weight FormShow gave it outlast
    // a change of scale.
    QFont indexFont = stLTindex_->font();
    indexFont.setPointSize(l.stLTindexFontSize);
    stLTindex_->setFont(indexFont);
    shapeStopLight_->setGeometry(l.shapeStopLight);

    for (int i = 0; i < 10; ++i) {
        const DialDigitLayout& d = l.Dial[i];
        QFont digitFont(d.SymbolFont ? QString::fromLatin1(kSymbolFontName) : QFont().family());
        digitFont.setBold(true);
        digitFont.setPointSize(d.FontSize);
        stDial_[i]->setFont(digitFont);
        stDial_[i]->setText(d.Caption);
        stDial_[i]->setGeometry(d.Bounds);
        // Has to follow setGeometry: the mask is worked out from the digit's current place
        // relative to the dial's centre, and one left from another scale would cut the digit in
        // the wrong places.
        stDial_[i]->KeepWithinRing(l.DialFaceCentre, l.DialFaceInnerRadius, l.DialFaceOuterRadius);
    }
}

// Stores the setting and enables the hot-spots to match. The register spots need the short tanks
// to be switched on as well: with hints on and short tanks off, hsLT_ and hsLTouter_ work and the
// five register spots stay disabled.
void TEdsacForm::SetHints(bool on) {
    controller_.Options().Set(&Settings::Hints, on);
    const bool registers = on && settings_.ShortTanks;
    for (HotSpot* h : {hsSCR_, hsOrder_, hsMPR_, hsMPD_, hsACC_}) h->setEnabled(registers);
    hsLT_->setEnabled(on);
    hsLTouter_->setEnabled(on);
}

void TEdsacForm::hsLTMouseMove(QPoint at) {
    const int word = LongTankWordAt(at.x(), at.y(), geometry_, monitor_.SelectedLongTank());
    ShowHint(LongTankWordText(machine_.state, word, settings_.InitialOrders));
}

// The text is made from the machine's state at the moment of the move, so a pointer at rest gets
// no newer hint from here even while the machine runs on.
void TEdsacForm::hsSCRMouseMove() { ShowHint(SequenceControlText(machine_.state)); }

void TEdsacForm::hsOrderMouseMove() { ShowHint(OrderTankText(machine_.state, settings_.InitialOrders)); }

void TEdsacForm::hsMPRMouseMove() { ShowHint(MultiplierText(machine_.state)); }

void TEdsacForm::hsMPDMouseMove() { ShowHint(MultiplicandText(machine_.state)); }

void TEdsacForm::hsACCMouseMove() { ShowHint(AccumulatorText(machine_.state)); }

void TEdsacForm::ShowHint(const std::string& text) { emit hintShown(QString::fromStdString(text)); }

void TEdsacForm::ShowProgram() {
    laMemo_->setText(controller_.ProgramPresent() ? QString::fromLatin1(kOutputFrom) + controller_.ProgramCaption()
                                                  : QString::fromLatin1(kNoProgram));
}

// This is the whole label with its leading words, or the kNoProgram text, not the bare caption the
// controller has.
QString TEdsacForm::ProgramCaption() const { return laMemo_->text(); }

void TEdsacForm::SetOutputFontSize(int pointSize) { memoEdsacOutput_->SetFontSize(pointSize); }

void TEdsacForm::SetStopLamp(bool on) { shapeStopLight_->SetLit(on); }

// Reads the tank from monitor_, so it has to be called after the selection has changed.
void TEdsacForm::SetLongTankCaptions() {
    const QString n = QString::number(monitor_.SelectedLongTank());
    stLTindex_->setText(n);
    LTindicator_->setText(n);
}

void TEdsacForm::LongTankUp() {
    if (monitor_.LongTankUp()) {
        SetLongTankCaptions();
        imMediumScreen_->update();
    }
}

void TEdsacForm::LongTankDown() {
    if (monitor_.LongTankDown()) {
        SetLongTankCaptions();
        imMediumScreen_->update();
    }
}

void TEdsacForm::ShortTanksChanged(bool on) {
    controller_.Options().Set(&Settings::ShortTanks, on);
    // Runs after the setting is stored, because SetHints reads ShortTanks from settings_; the
    // hints setting is written back unchanged just to bring the register spots into line.
    SetHints(settings_.Hints);
    monitor_.ShortTanksChanged(on);
    imMediumScreen_->update();
}

// An edit asks for its own repaint here and does not wait for pictureStale; short tanks that are
// switched off are skipped.
void TEdsacForm::ShowStoreChange() {
    monitor_.RefreshLongTank();
    if (settings_.ShortTanks) monitor_.RefreshShortTanks();
    imMediumScreen_->update();
}

void TEdsacForm::RefreshClock() {
    const ClockLabel label = clock_.RefreshClock();
    if (label.visible) {
        // Text and font are set only if they differ, which spares the layout work on calls that
        // change nothing. adjustSize comes after both, since the size depends on them.
        if (Label1_->text() != label.text) Label1_->setText(label.text);
        QFont f = font();
        f.setBold(true);
        f.setPointSize(label.pointSize);
        if (Label1_->font() != f) Label1_->setFont(f);
        Label1_->adjustSize();
        Label1_->move(label.left, label.top);
    }
    Label1_->setVisible(label.visible);
}

void TEdsacForm::SyncOutput() { memoEdsacOutput_->Sync(machine_.teleprinter.Paper()); }

// The same test answers entering, moving and dropping, so the three agree on what is welcome.
void TEdsacForm::dragEnterEvent(QDragEnterEvent* event) { TakeFiles(event); }

void TEdsacForm::dragMoveEvent(QDragMoveEvent* event) { TakeFiles(event); }

void TEdsacForm::dropEvent(QDropEvent* event) {
    if (!TakeFiles(event)) return;
    // The paths are copied out now, since the mime data belongs to the drag and may be gone when
    // the queued call runs. Should the window be destroyed first, Qt drops the call.
    const QStringList paths = LocalFiles(event->mimeData());
    // The application the files came from waits until the drop returns;
    // opening them, with whatever message boxes that brings, comes after.
    QMetaObject::invokeMethod(
        this, [this, paths] { emit filesDropped(paths); }, Qt::QueuedConnection);
}

void TEdsacForm::closeEvent(QCloseEvent* event) {
    // The machine window lives as long as the program; closing the main
    // window ends both.
    event->ignore();
}

}  // namespace edsac
