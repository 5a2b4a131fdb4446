// The tables of this subsystem that refer to houses: a house they refer to is not deleted.
#include "registry/HouseReferences.h"

namespace wy {

WY_REGISTER_HOUSE_REFERENCES(fees, {{"Tb_2_ZKJL", "FYH", "应收费用"},
                                    {"Tb_2_AZBZ", "FYH", "收费标准执行范围"},
                                    {"Tb_2_AZFX", "FYH", "收费项目业主范围"}});

}  // namespace wy
