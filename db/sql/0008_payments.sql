-- Payments taken at the counters: one row per paid receivable line, its allocation to the
-- receivable, and the payment view the counter, the ledgers and the statistics read.
-- Running it again on a file that has them changes nothing.

DROP VIEW IF EXISTS Uvw_2_CNJL;

-- XH is the line number as the receipt books know it (payment number followed by the row); it
-- repeats across payments once a payment has ten rows, so every line also has JLH, a key of its
-- own, by which it is voided and linked. QYSJE keeps the receivable's amount due before the
-- line was saved, so voiding an over-payment puts the receivable back exactly as it was.
CREATE TABLE IF NOT EXISTS Tb_2_CNJL (
  JLH INTEGER PRIMARY KEY,
  XH BIGINT,
  CNXH INTEGER,
  FYH INTEGER,
  DJH VARCHAR(20),
  SKRQ VARCHAR(10),
  JSR VARCHAR(50),
  HJJN NUMERIC(18,4) DEFAULT 0,
  ZY VARCHAR(100),
  SZBZ INTEGER DEFAULT 1,
  FKFS VARCHAR(20),
  YSQJ VARCHAR(10),
  YSJE NUMERIC(18,4) DEFAULT 0,
  YFJE NUMERIC(18,4) DEFAULT 0,
  QSJE NUMERIC(18,4) DEFAULT 0,
  JNJE NUMERIC(18,4) DEFAULT 0,
  QYSJE NUMERIC(18,4) DEFAULT 0,
  KXMC VARCHAR(50),
  JLZT VARCHAR(10) DEFAULT '有效',
  YFK BIGINT DEFAULT 0,
  CNBZ1 INTEGER DEFAULT 1,
  SKR VARCHAR(50),
  CNBZ2 VARCHAR(200) DEFAULT '',
  CNBZ3 VARCHAR(30) DEFAULT '',
  CNBZ4 VARCHAR(30) DEFAULT '',
  CNBZ5 VARCHAR(30) DEFAULT '',
  CNBZ6 INTEGER DEFAULT 0,
  RZRS INTEGER DEFAULT 0,
  BCYJ NUMERIC(18,4) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS Ix_CNJL_CNXH ON Tb_2_CNJL (CNXH);
CREATE INDEX IF NOT EXISTS Ix_CNJL_FYH ON Tb_2_CNJL (FYH);
CREATE INDEX IF NOT EXISTS Ix_CNJL_YFK ON Tb_2_CNJL (YFK);
CREATE INDEX IF NOT EXISTS Ix_CNJL_SKRQ ON Tb_2_CNJL (SKRQ);
CREATE INDEX IF NOT EXISTS Ix_CNJL_DJH ON Tb_2_CNJL (DJH);

-- One allocation per line: CNH is the line's XH as the receipt books know it, JLH its own key.
CREATE TABLE IF NOT EXISTS Tb_2_CNMX (
  CNH BIGINT,
  ZKH INTEGER,
  HXJE NUMERIC(18,4) DEFAULT 0,
  XYFZ INTEGER DEFAULT 10,
  JLH INTEGER
);
CREATE UNIQUE INDEX IF NOT EXISTS Ux_CNMX_JLH ON Tb_2_CNMX (JLH);
CREATE INDEX IF NOT EXISTS Ix_CNMX_ZKH ON Tb_2_CNMX (ZKH);

-- One row per line with its allocation, the receivable it settles (for receipts and for the
-- tracking conditions the progress reports put on both views) and the house and owner.
CREATE VIEW Uvw_2_CNJL AS
  SELECT C.JLH, C.XH, C.CNXH, C.FYH, C.DJH, C.SKRQ, C.JSR, C.HJJN, C.ZY, C.SZBZ, C.FKFS,
         C.YSQJ, C.YSJE, C.YFJE, C.QSJE, C.JNJE, C.QYSJE, C.KXMC, C.JLZT, C.YFK, C.CNBZ1, C.SKR,
         C.CNBZ2, C.CNBZ3, C.CNBZ4, C.CNBZ5, C.CNBZ6, C.RZRS, C.BCYJ,
         M.CNH, M.ZKH, M.HXJE, M.XYFZ,
         Z.JSDJ, Z.SCDS, Z.BCDS, Z.ZKZT, Z.ZKBZ8, Z.ZKLB, Z.RWBH, Z.ZKMC,
         F.YZBH, F.FYBH, F.FYMC, F.JZMJ, F.SYMJ, F.FYFX, F.XQBH, F.LDBH, F.DYBH, F.LDXH, F.DYXH,
         A.XQMC, L.LDMC, K.KHXM, K.RZRQ AS KHRZRQ, G.XM, R.RWMC
  FROM Tb_2_CNJL C
  LEFT JOIN Tb_2_CNMX M ON M.JLH = C.JLH
  LEFT JOIN Tb_2_ZKJL Z ON Z.XH = M.ZKH
  LEFT JOIN Tb_FYXX F ON F.BH = C.FYH
  LEFT JOIN Tb_SYS_AREA A ON A.BH = F.XQBH
  LEFT JOIN Tb_SYS_XQLD L ON L.BH = F.LDBH
  LEFT JOIN Tb_SYS_KHXX K ON K.BH = F.YZBH AND F.YZBH > 0
  LEFT JOIN Tb_2_AZFG Z2 ON Z2.FYH = F.BH
  LEFT JOIN Tb_SYS_DWYG G ON G.BH = Z2.FGBH
  LEFT JOIN Tb_2_SFRW R ON R.BH = Z.RWBH;

-- Line keys are never given out twice.
-- key mark: Tb_2_CNJL JLH
