// The tables of this subsystem that refer to houses: a house they refer to is not deleted.
#include "registry/HouseReferences.h"

namespace wy {

WY_REGISTER_HOUSE_REFERENCES(collection, {{"Tb_2_CNJL", "FYH", "收费记录"},
                                          {"Tb_2_YSK", "FYH", "预收款"},
                                          {"Tb_2_YSKCD", "FYH", "冲抵记录"},
                                          {"Tb_2_TK", "FYH", "退款记录"}});

}  // namespace wy
