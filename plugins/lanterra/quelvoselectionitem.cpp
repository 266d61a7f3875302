/*
 * Leaves construction to the member initialisers and clean-up to the members' own destructors.
 */
#include "lanterra/quelvoselectionitem.h"

QuelvoSelectionItem::QuelvoSelectionItem() = default;
QuelvoSelectionItem::~QuelvoSelectionItem() = default;
