#include "workbench/options_dialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>
#include <initializer_list>
#include <utility>

#include "fonts/tape_font.h"

namespace edsac {
namespace {

constexpr std::array<int, 5> kScaleFactors = {83, 100, 133, 150, 200};
constexpr int kSmallestFontSize = 6;
constexpr int kLargestFontSize = 18;
constexpr double kSmallestCaptionSize = 6.5;
constexpr int kButtonPadding = 12;

template <typename W>
W* Named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QGroupBox* Group(QWidget* parent, const char* name, const char* title, QRect place) {
    auto* box = Named(new QGroupBox(QString::fromLatin1(title), parent), name);
    box->setGeometry(place);
    return box;
}

QLabel* Caption(QGroupBox* group, const char* name, const char* text) {
    auto* label = Named(new QLabel(QString::fromLatin1(text), group), name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// Boxes one per line, sharing the group's height evenly.
template <typename Box>
void Stack(QGroupBox* group, std::initializer_list<Box*> boxes) {
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(8, 0, 8, 0);
    column->setSpacing(0);
    for (Box* b : boxes) {
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        column->addWidget(b, 1);
    }
}

QSpinBox* FontSizeBox(QWidget* parent, const char* name) {
    auto* box = Named(new QSpinBox(parent), name);
    box->setRange(kSmallestFontSize, kLargestFontSize);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption) {
    auto* b = Named(new QPushButton(QString::fromLatin1(caption), parent), name);
    // Return presses nothing: the design gives the dialog no default button,
    // and an automatic one would be whichever Apply comes first.
    b->setAutoDefault(false);
    return b;
}

// Checks each radio button exactly when its own condition holds, so a stored
// choice that no button offers shows with neither checked; an exclusive group
// would not let the checked one go.
void CheckExactly(QRadioButton* one, bool oneOn, QRadioButton* two, bool twoOn) {
    one->setAutoExclusive(false);
    two->setAutoExclusive(false);
    one->setChecked(oneOn);
    two->setChecked(twoOn);
    one->setAutoExclusive(true);
    two->setAutoExclusive(true);
}

}  // namespace

TfmEdOptions::TfmEdOptions(Settings& settings, OptionsDialogActions actions, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      settings_(settings),
      actions_(std::move(actions)) {
    setObjectName(QStringLiteral("fmEdOptions"));
    setWindowTitle(QStringLiteral("Edsac Options"));
    setModal(true);
    setFixedSize(353, 402);
    CreateInitialOrders();
    CreateSwitches();
    CreateEdsacSize();
    CreateEditorFont();
    CreateButtons();
    FitFont();
}

void TfmEdOptions::CreateInitialOrders() {
    QGroupBox* group = Group(this, "RadioGroup1", "Initial Orders", {8, 8, 152, 72});
    rbIO1_ = Named(new QRadioButton(QStringLiteral("Initial Orders 1"), group), "rbIO1");
    rbIO2_ = Named(new QRadioButton(QStringLiteral("Initial Orders 2"), group), "rbIO2");
    Stack(group, {rbIO1_, rbIO2_});
}

void TfmEdOptions::CreateSwitches() {
    auto box = [](QGroupBox* group, const char* name, const char* caption) {
        return Named(new QCheckBox(QString::fromLatin1(caption), group), name);
    };
    QGroupBox* toolbar = Group(this, "CheckGroup1", "Toolbar", {176, 8, 168, 120});
    cbSound_ = box(toolbar, "cbSound", "Sound");
    cbHints_ = box(toolbar, "cbHints", "Hints");
    cbRealTime_ = box(toolbar, "cbRealTime", "Real Time");
    cbShortTanks_ = box(toolbar, "cbShortTanks", "Short Tanks");
    Stack(toolbar, {cbSound_, cbHints_, cbRealTime_, cbShortTanks_});

    QGroupBox* other = Group(this, "CheckGroup2", "Other", {8, 88, 160, 176});
    cbIgnoreCase_ = box(other, "cbIgnoreCase", "Ignore Case");
    cbTeleprinter_ = box(other, "cbTeleprinter", "Teleprinter Sound");
    cbOpenRecent_ = box(other, "cbOpenRecent", "Open Recent");
    cbDigClock_ = box(other, "cbDigClock", "Digital Clock");
    cbStopBell_ = box(other, "cbStopBell", "Stop Bell");
    Stack(other, {cbIgnoreCase_, cbTeleprinter_, cbOpenRecent_, cbDigClock_, cbStopBell_});
}

void TfmEdOptions::CreateEdsacSize() {
    QGroupBox* group = Group(this, "ComboEdsacSize", "Resize Edsac", {176, 136, 168, 128});
    ComboEdResize_ = Named(new QComboBox(group), "ComboEdResize");
    for (int factor : kScaleFactors) ComboEdResize_->addItem(QString::number(factor));
    ComboEdResize_->setCurrentIndex(1);
    Place(ComboEdResize_, {88, 8, 72, 26});
    PlaceCaption(Caption(group, "Label4", "Scale Factor:"), 8, ComboEdResize_);

    seEdsacFontSize_ = FontSizeBox(group, "seEdsacFontSize");
    Place(seEdsacFontSize_, {88, 40, 72, 26});
    PlaceCaption(Caption(group, "Label3", "Font Size:"), 8, seEdsacFontSize_);

    QPushButton* apply = Button(group, "buEdsacApply", "Apply");
    Place(apply, {40, 76, 72, 25});
    connect(apply, &QPushButton::clicked, this, [this] { buEdsacApplyClick(); });
}

void TfmEdOptions::CreateEditorFont() {
    QGroupBox* group = Group(this, "GroupBox1", "Editor Font", {8, 272, 336, 72});
    ComboBox2_ = Named(new QComboBox(group), "ComboBox2");
    Place(ComboBox2_, {8, 11, 128, 30});

    seFontSize_ = FontSizeBox(group, "seFontSize");
    Place(seFontSize_, {181, 13, 56, 26});
    PlaceCaption(Caption(group, "Label2", "Size:"), 149, seFontSize_);

    QPushButton* apply = Button(group, "buEditApply", "Apply");
    Place(apply, {248, 11, 75, 25});
    connect(apply, &QPushButton::clicked, this, [this] { buEditApplyClick(); });
}

void TfmEdOptions::CreateButtons() {
    QPushButton* ok = Button(this, "buOK", "OK");
    ok->setGeometry(24, 360, 72, 25);
    connect(ok, &QPushButton::clicked, this, [this] { buOKClick(); });
    QPushButton* save = Button(this, "buSave", "Save");
    save->setGeometry(136, 360, 75, 25);
    connect(save, &QPushButton::clicked, this, [this] { buSaveClick(); });
    QPushButton* cancel = Button(this, "cbCancel", "Cancel");
    cancel->setGeometry(248, 360, 75, 25);
    connect(cancel, &QPushButton::clicked, this, [this] { buCancelClick(); });
}

void TfmEdOptions::Place(QWidget* widget, QRect place) { places_.push_back({widget, place}); }

// After its control, which it lines up with.
void TfmEdOptions::PlaceCaption(QWidget* caption, int left, const QWidget* control) {
    places_.push_back({caption, QRect(left, 0, 0, 0), control});
}

// Where the inside of a group box begins depends on the style and the font,
// so the places are worked out once the controls are polished, and again at
// each smaller font.
void TfmEdOptions::Arrange() {
    for (const DesignPlace& d : places_) {
        const QPoint inside = d.widget->parentWidget()->contentsRect().topLeft();
        if (!d.alignTo) {
            d.widget->setGeometry(d.place.translated(inside));
            continue;
        }
        const QRect control = d.alignTo->geometry();
        const int left = inside.x() + d.place.left();
        d.widget->setGeometry(left, control.top(), control.left() - 2 - left, control.height());
    }
    for (QGroupBox* group : findChildren<QGroupBox*>())
        if (group->layout()) group->layout()->activate();
}

// A push button's size hint has a style's minimum width in it, wider than
// some of the design's buttons; only its caption has to fit.
bool TfmEdOptions::CaptionsFit() const {
    auto fits = [](const QWidget* w) { return w->sizeHint().width() <= w->width(); };
    for (const QPushButton* b : findChildren<QPushButton*>())
        if (b->fontMetrics().horizontalAdvance(b->text()) + kButtonPadding > b->width()) return false;
    for (const QAbstractButton* b : findChildren<QAbstractButton*>())
        if (!qobject_cast<const QPushButton*>(b) && !fits(b)) return false;
    for (const QLabel* l : findChildren<QLabel*>())
        if (!fits(l)) return false;
    return true;
}

// The places are the design's pixels and the window's size is fixed, so a
// desktop font larger than the design's would cut captions short; the
// dialog's font comes down in half points until every caption fits.
void TfmEdOptions::FitFont() {
    ensurePolished();
    for (QWidget* w : findChildren<QWidget*>()) w->ensurePolished();
    Arrange();
    QFont smaller = font();
    while (!CaptionsFit() && smaller.pointSizeF() - 0.5 >= kSmallestCaptionSize) {
        smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
        setFont(smaller);
        Arrange();
    }
}

// Centred on the screen at every opening, as the design places it, rather
// than over the main window's strip at the top of the screen.
void TfmEdOptions::setVisible(bool visible) {
    if (visible && !isVisible()) {
        const QScreen* where = parentWidget() ? parentWidget()->screen() : screen();
        if (where) move(where->availableGeometry().center() - rect().center());
    }
    QDialog::setVisible(visible);
}

// Only an opening refills: a window brought back from the task bar keeps
// what the user was doing.
void TfmEdOptions::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) FormShow();
    QDialog::showEvent(event);
}

void TfmEdOptions::FormShow() {
    CheckExactly(rbIO1_, settings_.InitialOrders == 1, rbIO2_, settings_.InitialOrders == 2);
    cbSound_->setChecked(settings_.Sound);
    cbHints_->setChecked(settings_.Hints);
    cbRealTime_->setChecked(settings_.RealTime);
    cbShortTanks_->setChecked(settings_.ShortTanks);
    cbIgnoreCase_->setChecked(settings_.IgnoreCase);
    cbTeleprinter_->setChecked(settings_.Teleprinter);
    cbOpenRecent_->setChecked(settings_.AutoOpenRecent);
    cbDigClock_->setChecked(settings_.DigitalClock);
    cbStopBell_->setChecked(settings_.StopBell);
    // A size from an edited options file outside 6..18 shows as the nearest
    // end of the range, which is what an Apply would then set.
    seFontSize_->setValue(settings_.FontSize);
    FillFontList();
    SelectScaleFactor();
    seEdsacFontSize_->setValue(settings_.EdsacFontSize);
}

// A font name the system does not have stays the editors' setting: the list
// hides rather than offer a different font in its place.
void TfmEdOptions::FillFontList() {
    ComboBox2_->setVisible(true);
    ComboBox2_->clear();
    ComboBox2_->addItems(actions_.fontFamilies ? actions_.fontFamilies() : QFontDatabase::families());
    ComboBox2_->setCurrentIndex(-1);
    const QString name = QString::fromStdString(settings_.FontName);
    for (int i = ComboBox2_->count() - 1; i >= 0; --i) {
        if (ComboBox2_->itemText(i) == name) {
            ComboBox2_->setCurrentIndex(i);
            break;
        }
    }
    if (ComboBox2_->currentIndex() < 0) SelectAliasedFamily(name);
    if (ComboBox2_->currentIndex() < 0) ComboBox2_->setVisible(false);
}

// Some names are known to the system only as another name for a font it
// has: "Courier New", the preference default, is such a name on many
// desktops and resolves to a monospaced family the editors then show.
// Offering that family keeps the font choosable; without it the list would
// stay hidden for every user who never changed the default.
void TfmEdOptions::SelectAliasedFamily(const QString& name) {
    const QFont font(name);
    if (!IsMonospaced(font)) return;
    const int index = ComboBox2_->findText(QFontInfo(font).family(), Qt::MatchExactly);
    if (index >= 0) ComboBox2_->setCurrentIndex(index);
}

// A factor the list does not offer leaves the list as it was last shown.
void TfmEdOptions::SelectScaleFactor() {
    for (int i = 0; i < static_cast<int>(kScaleFactors.size()); ++i)
        if (kScaleFactors[i] == settings_.EdsacFormScaleFactor) ComboEdResize_->setCurrentIndex(i);
}

void TfmEdOptions::CopySwitchesTo(Settings& values) const {
    values.ShortTanks = cbShortTanks_->isChecked();
    values.Hints = cbHints_->isChecked();
    values.RealTime = cbRealTime_->isChecked();
    values.IgnoreCase = cbIgnoreCase_->isChecked();
    values.Sound = cbSound_->isChecked();
    values.Teleprinter = cbTeleprinter_->isChecked();
    values.AutoOpenRecent = cbOpenRecent_->isChecked();
    values.DigitalClock = cbDigClock_->isChecked();
    values.StopBell = cbStopBell_->isChecked();
}

int TfmEdOptions::ChosenInitialOrders() const { return rbIO1_->isChecked() ? 1 : 2; }

void TfmEdOptions::buOKClick() {
    settings_.InitialOrders = ChosenInitialOrders();
    if (actions_.selectInitialOrders) actions_.selectInitialOrders(settings_.InitialOrders);
    CopySwitchesTo(settings_);
    if (actions_.updateMenus) actions_.updateMenus();
    accept();
}

// The switches are written as the dialog shows them but stay out of use
// until OK; the sizes and fonts are written as last applied. The initial
// orders written become the ones in use, and the main window's selector and
// menu ticks follow, so that nothing shows a choice that is not in effect.
void TfmEdOptions::buSaveClick() {
    Settings values = settings_;
    CopySwitchesTo(values);
    values.InitialOrders = ChosenInitialOrders();
    settings_.InitialOrders = values.InitialOrders;
    if (actions_.writeOptions) actions_.writeOptions(values);
    if (actions_.selectInitialOrders) actions_.selectInitialOrders(settings_.InitialOrders);
    if (actions_.updateMenus) actions_.updateMenus();
}

void TfmEdOptions::buCancelClick() { reject(); }

void TfmEdOptions::buEdsacApplyClick() {
    const int item = ComboEdResize_->currentIndex();
    if (item >= 0) settings_.EdsacFormScaleFactor = kScaleFactors[static_cast<std::size_t>(item)];
    settings_.EdsacFontSize = seEdsacFontSize_->value();
    if (actions_.edsacApply) actions_.edsacApply();
}

void TfmEdOptions::buEditApplyClick() { seFontSizeChange(); }

void TfmEdOptions::seFontSizeChange() {
    settings_.FontSize = seFontSize_->value();
    const bool withFontName = !ComboBox2_->isHidden();
    if (withFontName) settings_.FontName = ComboBox2_->currentText().toStdString();
    if (actions_.editorFontApply) actions_.editorFontApply(withFontName);
}

}  // namespace edsac
