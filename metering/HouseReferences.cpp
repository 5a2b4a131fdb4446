// The tables of this subsystem that refer to houses: a house they refer to is not deleted.
#include "registry/HouseReferences.h"

namespace wy {

WY_REGISTER_HOUSE_REFERENCES(meters, {{"Tb_2_FBXX", "FYBH", "费表"},
                                      {"Tb_2_AZDX", "FYH", "费表"},
                                      {"Tb_2_CBJL", "FYH", "抄表记录"}});

}  // namespace wy
