// The about box: the program's name and version, its authors, homepage and e-mail address.
#pragma once

#include <QDialog>

class QPushButton;

namespace corridane {

// A fixed 318 by 123 dialog captioned "About", without close box, system menu or icon. Its only way out is
// the Close button, which has the focus when the box opens and answers Enter or Space only while it has
// the focus (the box has no default button); Escape does nothing. Show it with exec() to make it modal
// over its owner.
class fAbout : public QDialog {
    Q_OBJECT
public:
    static constexpr int Width = 318;
    static constexpr int Height = 123;
    static constexpr const char* Homepage = "https://corridane.example.org";
    static constexpr const char* EMail = "team@corridane.example.org";
    static constexpr int SmallFontPixels = 11;

    explicit fAbout(QWidget* owner = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void AddAddressBox(const char* text, int x, int y);

    QPushButton* OKButton;
};

}  // namespace corridane
