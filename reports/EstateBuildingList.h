// The estate and building tick list of the report wizards (Lv_FY): the operator's estates, each
// followed by its buildings. Columns: estate, building, building key (hidden; empty on an
// estate row).
#pragma once

namespace wy {

class Control;
class EstateScope;
class TDm;

constexpr int kBuildingKey = 2;

void fillEstateBuildings(TDm& dm, const EstateScope& scope, Control& list);

// Ticking or unticking an estate row does the same to its buildings.
void tickEstateWithBuildings(Control& list, int row);

}  // namespace wy
