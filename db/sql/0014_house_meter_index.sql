-- The counter and the meter windows find a house's meters by its number (FYBH=?): the partial
-- index of house meters serves only statements that also name the meter's kind, so without this
-- every Enter at the counter read the whole meter table. Running it again changes nothing.
CREATE INDEX IF NOT EXISTS Ix_FBXX_FYBH ON Tb_2_FBXX (FYBH);
