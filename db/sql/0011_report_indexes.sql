-- Indexes of the charge statistics: the receivable statistics select by year (and state), the
-- offset query by the offset date. The payment statistics use the payment date index the
-- payments step made. Running it again on a file that has them changes nothing.

CREATE INDEX IF NOT EXISTS Ix_ZKJL_ZKBZ8 ON Tb_2_ZKJL (ZKBZ8, ZKZT);
CREATE INDEX IF NOT EXISTS Ix_YSKCD_CDRQ ON Tb_2_YSKCD (CDRQ);
