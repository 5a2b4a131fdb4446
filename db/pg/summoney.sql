-- sumMoney(amount): the exact total of a money column, as the embedded database's function of
-- the same name gives it. NUMERIC adds exactly here; no rows (or only NULLs) give 0.
CREATE OR REPLACE AGGREGATE sumMoney(numeric) (
  SFUNC = numeric_add,
  STYPE = numeric,
  INITCOND = '0'
);
