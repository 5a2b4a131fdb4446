// The tables of this subsystem that refer to houses: a house they refer to is not deleted.
#include "registry/HouseReferences.h"

namespace wy {

WY_REGISTER_HOUSE_REFERENCES(services, {{"Tb_2_TouSu", "FYH", "投诉记录"},
                                        {"Tb_2_KEY", "FYH", "钥匙借用记录"}});

}  // namespace wy
