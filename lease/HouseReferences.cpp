// The tables of this subsystem that refer to houses: a house they refer to is not deleted.
#include "registry/HouseReferences.h"

namespace wy {

WY_REGISTER_HOUSE_REFERENCES(lease, {{"Tb_2_ZLHT", "YSAJ", "租赁合同"}});

}  // namespace wy
