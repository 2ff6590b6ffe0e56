/*
 * Sizes the table to the area its frame constants assume.
 */
#include "ui/table/play/game_view.h"

GameView::GameView(QWidget* parent) : GameViewMouseDownView(parent) {
    resize(kSize);
}
