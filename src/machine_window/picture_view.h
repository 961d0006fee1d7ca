// The picture area: paints the working bitmap, in which the front-panel
// picture and the displays drawn over it live. It takes no mouse input.
#pragma once

#include <QWidget>

class QImage;

namespace edsac {

class PictureView : public QWidget {
    Q_OBJECT

public:
    explicit PictureView(QWidget* parent);
    void SetBitmap(const QImage* bitmap) { bitmap_ = bitmap; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* bitmap_ = nullptr;
};

}  // namespace edsac
