// The tables of this subsystem that refer to houses: a house they refer to is not deleted.
#include "registry/HouseReferences.h"

namespace wy {

WY_REGISTER_HOUSE_REFERENCES(repairs, {{"Tb_2_SBWX", "FYH", "维修记录"}});

}  // namespace wy
