-- A house has one house manager: the assignment window replaces a house's manager, and every
-- view that names a house's manager joins this table once per house. Enforce it, so a second row
-- can never double a house's receivables or payment lines in the views. Where a house had two
-- rows, the lower manager number stays. Running it again changes nothing.
CREATE TABLE IF NOT EXISTS Tb_2_AZFG_One (FGBH INTEGER, FYH INTEGER);
INSERT INTO Tb_2_AZFG_One (FGBH, FYH) SELECT MIN(FGBH), FYH FROM Tb_2_AZFG GROUP BY FYH;
DELETE FROM Tb_2_AZFG;
INSERT INTO Tb_2_AZFG (FGBH, FYH) SELECT FGBH, FYH FROM Tb_2_AZFG_One;
DROP TABLE Tb_2_AZFG_One;
DROP INDEX IF EXISTS Ix_AZFG_FYH;
CREATE UNIQUE INDEX IF NOT EXISTS Ux_AZFG_FYH ON Tb_2_AZFG (FYH);
