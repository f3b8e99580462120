/*
 * Cuts a curtain to size by switching off the rows and panels that lie beyond it.
 */
#include "game/match/panels/CurtainsView.h"

void CurtainsView::SetSize(int x, int y) {
    for (int i = 0; i < _layersY->ChildCount(); ++i) {
        SceneObject& row = _layersY->ChildAt(i);
        row.SetActive(i < y);
        for (int j = 0; j < row.ChildCount(); ++j)
            row.ChildAt(j).SetActive(j < x);
    }
}

REGISTER_COMPONENT(CurtainsView);
