// The tables of this subsystem that refer to houses: a house they refer to is not deleted. Rent
// receivables are receivables (Tb_2_ZKJL), which the fees register.
#include "registry/HouseReferences.h"

namespace wy {

WY_REGISTER_HOUSE_REFERENCES(lease, {{"Tb_2_ZLHT", "YSAJ", "租赁合同"},
                                     {"Tb_2_ZLHTFY", "FYH", "租金计划"}});

}  // namespace wy
