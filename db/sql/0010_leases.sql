-- Leases: contracts, their rent schedules, and the views the contract window, the rent counter
-- and the lease statistics read.
-- Running it again on a file that has them changes nothing.

DROP VIEW IF EXISTS Uvw_2_ZLSK;
DROP VIEW IF EXISTS Uvw_2_ZLHTFY;
DROP VIEW IF EXISTS Uvw_2_ZLHT;

-- One row per contract. BH is the serial (nextKey); HTBH the number the office knows it by,
-- unique. YSAJ is the let house's key; JBR its house number as shown when the contract was made.
-- ZJ is the rent payable over the schedule, YSZJ the rent received on it.
CREATE TABLE IF NOT EXISTS Tb_2_ZLHT (
  BH INTEGER PRIMARY KEY,
  HTZT VARCHAR(10) DEFAULT '有效',
  QDRQ VARCHAR(10),
  YJ NUMERIC(18,4) DEFAULT 0,
  AJ INTEGER DEFAULT 0,
  SXRQ VARCHAR(10),
  JZRQ VARCHAR(10),
  ZNJ1 NUMERIC(18,4) DEFAULT 0,
  ZNJ2 INTEGER DEFAULT 0,
  XM VARCHAR(50),
  ZB VARCHAR(20) DEFAULT '',
  XB VARCHAR(4) DEFAULT '',
  SFZH VARCHAR(30) DEFAULT '',
  DZ VARCHAR(200) DEFAULT '',
  GZDW VARCHAR(200) DEFAULT '',
  ZZDH VARCHAR(30) DEFAULT '',
  SJDH VARCHAR(30) DEFAULT '',
  SYRQ VARCHAR(10) DEFAULT '',
  TFDW VARCHAR(100) DEFAULT '',
  TFR VARCHAR(20) DEFAULT '',
  JBR VARCHAR(50),
  ZJ NUMERIC(18,4) DEFAULT 0,
  MYZJ NUMERIC(18,4) DEFAULT 0,
  YJZJJZRQ VARCHAR(10) DEFAULT '',
  YSZJ NUMERIC(18,4) DEFAULT 0,
  YSYJ NUMERIC(18,4) DEFAULT 0,
  YSAJ INTEGER DEFAULT 0,
  HTWBJZRQ VARCHAR(10) DEFAULT '',
  HTBH VARCHAR(20),
  HTZZRQ VARCHAR(10) DEFAULT '',
  ZZR VARCHAR(200) DEFAULT ''
);
CREATE UNIQUE INDEX IF NOT EXISTS Ux_ZLHT_HTBH ON Tb_2_ZLHT (HTBH);
-- A house is let under at most one valid contract at a time.
CREATE UNIQUE INDEX IF NOT EXISTS Ux_ZLHT_Valid ON Tb_2_ZLHT (YSAJ) WHERE HTZT = '有效';
CREATE INDEX IF NOT EXISTS Ix_ZLHT_YSAJ ON Tb_2_ZLHT (YSAJ);
CREATE INDEX IF NOT EXISTS Ix_ZLHT_JBR ON Tb_2_ZLHT (JBR);

-- One row per payment period of a contract (HTH). TNMJ is the key of the receivable the rent
-- counter made for the period (0 while open), YZJ what was paid on it, ZJZE what is payable.
CREATE TABLE IF NOT EXISTS Tb_2_ZLHTFY (
  XH INTEGER PRIMARY KEY,
  HTH INTEGER,
  FYH INTEGER DEFAULT 0,
  FYBH VARCHAR(10),
  FYMC VARCHAR(100),
  JZMJ VARCHAR(20) DEFAULT '',
  TNMJ INTEGER DEFAULT 0,
  ZQ INTEGER DEFAULT 0,
  QSRQ VARCHAR(10),
  JZRQ VARCHAR(10),
  YZJ NUMERIC(18,4) DEFAULT 0,
  ZJZE NUMERIC(18,4) DEFAULT 0,
  YT VARCHAR(50) DEFAULT '',
  FX VARCHAR(50) DEFAULT '',
  JG VARCHAR(50) DEFAULT '',
  BZ VARCHAR(200) DEFAULT ''
);
CREATE INDEX IF NOT EXISTS Ix_ZLHTFY_HTH ON Tb_2_ZLHTFY (HTH, QSRQ);
CREATE INDEX IF NOT EXISTS Ix_ZLHTFY_TNMJ ON Tb_2_ZLHTFY (TNMJ);
CREATE INDEX IF NOT EXISTS Ix_ZLHTFY_FYH ON Tb_2_ZLHTFY (FYH);
CREATE INDEX IF NOT EXISTS Ix_ZLHTFY_FYBH ON Tb_2_ZLHTFY (FYBH);

-- The contracts with their house's place, and their payable and received rent under the names
-- the statistics read.
CREATE VIEW Uvw_2_ZLHT AS
  SELECT H.BH, H.HTZT, H.QDRQ, H.YJ, H.AJ, H.SXRQ, H.JZRQ, H.ZNJ1, H.ZNJ2, H.XM, H.ZB, H.XB,
         H.SFZH, H.DZ, H.GZDW, H.ZZDH, H.SJDH, H.SYRQ, H.TFDW, H.TFR, H.JBR, H.ZJ, H.MYZJ,
         H.YJZJJZRQ, H.YSZJ, H.YSYJ, H.YSAJ, H.HTWBJZRQ, H.HTBH, H.HTZZRQ, H.ZZR,
         H.ZJ AS ZJZE, H.YSZJ AS YZJ,
         F.XQBH, F.LDBH, F.LCBH, F.FYMC, A.XQMC, L.LDMC
  FROM Tb_2_ZLHT H
  LEFT JOIN Tb_FYXX F ON F.BH = H.YSAJ
  LEFT JOIN Tb_SYS_AREA A ON A.BH = F.XQBH
  LEFT JOIN Tb_SYS_XQLD L ON L.BH = F.LDBH;

-- The periods with their contract and the let house (BH, XQBH, LDBH select by place).
CREATE VIEW Uvw_2_ZLHTFY AS
  SELECT S.XH, S.HTH, S.FYH, S.FYBH, S.FYMC, S.JZMJ, S.TNMJ, S.ZQ, S.QSRQ, S.JZRQ, S.YZJ,
         S.ZJZE, S.YT, S.FX, S.JG, S.BZ,
         H.JBR, H.HTBH, H.HTZT, H.XM, H.ZZDH, H.SJDH, H.SYRQ, H.YSAJ,
         COALESCE(F.BH, 0) AS BH, F.XQBH, F.LDBH, F.LCBH
  FROM Tb_2_ZLHTFY S
  JOIN Tb_2_ZLHT H ON H.BH = S.HTH
  LEFT JOIN Tb_FYXX F ON F.BH = H.YSAJ;

-- Lease money: every valid payment line on a rent receivable (income "租金"), and the deposit
-- each contract took at signing (income "押金"). YS is the number of months the period covers.
CREATE VIEW Uvw_2_ZLSK AS
  SELECT C.DJH, C.SKRQ, Z.ZKMC AS SKLB, C.JNJE AS JE, C.SKR, H.XM AS ZLR, S.QSRQ, S.JZRQ,
         (CAST(substr(S.JZRQ, 1, 4) AS INTEGER) * 12 + CAST(substr(S.JZRQ, 6, 2) AS INTEGER))
           - (CAST(substr(S.QSRQ, 1, 4) AS INTEGER) * 12 + CAST(substr(S.QSRQ, 6, 2) AS INTEGER))
           + 1 AS YS,
         '租金' AS SM, F.FYMC AS DZ, 1 AS Flag, S.HTH, C.FYH
  FROM Tb_2_CNJL C
  JOIN Tb_2_CNMX M ON M.JLH = C.JLH
  JOIN Tb_2_ZKJL Z ON Z.XH = M.ZKH
  JOIN Tb_2_ZLHTFY S ON S.TNMJ = Z.XH AND S.TNMJ > 0
  JOIN Tb_2_ZLHT H ON H.BH = S.HTH
  LEFT JOIN Tb_FYXX F ON F.BH = H.YSAJ
  WHERE C.JLZT = '有效'
  UNION ALL
  SELECT H.HTBH AS DJH, H.QDRQ AS SKRQ, '押金' AS SKLB, H.YSYJ AS JE, '' AS SKR, H.XM AS ZLR,
         H.SXRQ AS QSRQ, H.JZRQ, H.ZNJ2 AS YS, '押金' AS SM, F.FYMC AS DZ, 1 AS Flag, H.BH AS HTH,
         H.YSAJ AS FYH
  FROM Tb_2_ZLHT H
  LEFT JOIN Tb_FYXX F ON F.BH = H.YSAJ
  WHERE H.YSYJ > 0;

-- Keys are never given out twice: deleting a row raises its table's key mark.
-- key mark: Tb_2_ZLHT BH
-- key mark: Tb_2_ZLHTFY XH
