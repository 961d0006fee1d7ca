// The Options dialog: the initial orders, the nine on/off switches, the
// machine window's size and output font size, the editor font, and the
// editors' tape colours and underline, in one place. Created once and reused; every opening refills it from the
// settings.
#pragma once

#include <QColor>
#include <QDialog>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "options/user_options.h"

class QCheckBox;
class QGroupBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace edsac {

// What the dialog asks of the desktop; tests replace it. An empty entry
// asks the system.
struct OptionsDialogServices {
    // Installed fonts, in the system's order; empty: the font database.
    std::function<QStringList()> fontFamilies;
    // The colour the user picks, starting from `initial`; an invalid colour
    // when cancelled. Empty: the system's colour dialog.
    std::function<QColor(const QColor& initial, const QString& title)> chooseColour;
};

class TfmEdOptions : public QDialog {
    Q_OBJECT

public:
    TfmEdOptions(UserOptions& options, OptionsDialogServices services = {}, QWidget* parent = nullptr);

    // Refills every control from the settings; runs on every opening.
    void FormShow();

    void setVisible(bool visible) override;

signals:
    // Write the options file with these values; the program reports a
    // failed write itself.
    void writeRequested(const Settings& values);
    // The main window's menus and switches follow the settings.
    void menusStale();
    // The main window's initial-orders selector follows.
    void initialOrdersChosen(int initialOrders);
    // The output pane takes Settings.EdsacFontSize, then the machine window
    // lays itself out again at Settings.EdsacFormScaleFactor.
    void edsacApplied();
    // Every editor window takes Settings.FontSize, and Settings.FontName too
    // when withFontName.
    void editorFontApplied(bool withFontName);
    // Every editor window takes the tape colours and the underline from
    // the settings.
    void editorLookApplied();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A control inside a group box at its design place, measured from the
    // top left of the area inside the frame and below the title. A caption
    // (alignTo set) keeps only its left edge and lines up with its control.
    struct DesignPlace {
        QWidget* widget;
        QRect place;
        const QWidget* alignTo = nullptr;
    };

    void CreateInitialOrders();
    void CreateSwitches();
    void AddSwitches(QGroupBox* group, std::initializer_list<bool Settings::*> fields);
    void CreateEdsacSize();
    void CreateEditorFont();
    void CreateEditorColours();
    void ShowColour(std::size_t index, const QColor& colour);
    void ChooseColour(std::size_t index);
    void CopyColoursTo(Settings& values) const;
    void CreateButtons();
    void Place(QWidget* widget, QRect place);
    void PlaceCaption(QWidget* caption, int left, const QWidget* control);
    void Arrange();
    bool CaptionsFit() const;
    void FitFont();
    void FillFontList();
    void SelectAliasedFamily(const QString& name);
    void SelectScaleFactor(std::int32_t factor);
    void CopySwitchesTo(Settings& values) const;
    int ChosenInitialOrders() const;

    void buOKClick();
    void buSaveClick();
    void buCancelClick();
    void buEdsacApplyClick();
    void buEditApplyClick();
    void seFontSizeChange();

    UserOptions& options_;
    const Settings& settings_;
    OptionsDialogServices services_;
    std::vector<DesignPlace> places_;

    // Each control with the option it shows; names and captions come from
    // the option table.
    std::vector<std::pair<std::int32_t, QRadioButton*>> initialOrders_;
    std::vector<std::pair<bool Settings::*, QCheckBox*>> switches_;
    QComboBox* ComboEdResize_ = nullptr;
    QSpinBox* seEdsacFontSize_ = nullptr;
    QComboBox* ComboBox2_ = nullptr;
    QSpinBox* seFontSize_ = nullptr;
    // The tape colours as the dialog shows them, until OK or Save.
    struct ColourChoice {
        std::string Settings::*field;
        QPushButton* button;
        QColor colour;
    };
    std::vector<ColourChoice> colours_;
};

}  // namespace edsac
