// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The platform's look, with the menu bar reachable by a lone Alt press and
// showing which item holds the keyboard, a tab strip the mouse wheel leaves
// alone, box buttons bare of pictures, and the frames the window shows at
// start drawn without costs they need not pay: no picture file read (that
// would load every image format plugin) and no long line stroked (Qt would
// start a pool of threads to blend it).
class ApplicationStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override;

private:
    void drawGroupBoxFrame(const QStyleOption &option, QPainter &painter, const QWidget *widget) const;
    void drawTabWidgetFrame(const QStyleOption &option, QPainter &painter) const;
};
