-- The demonstration office's payments: every management fee of August and September paid at
-- the counter as one payment per house and month (those receivables are already paid), and in
-- November a third of the houses that owe nothing older paid October's management fee with
-- October's water and electricity, one payment of up to three lines each.
--
-- Allocations are written first, numbered as the counter numbers them: the line number CNH is
-- the payment number followed by the row (no payment here has ten rows, so the payment is
-- CNH / 10), each line has its own key JLH. The lines are then made from the allocations and
-- their receivables; receipt numbers are the month followed by the month's serial. A payment's
-- total is added in whole fen, so it is exact on both engines.

INSERT INTO Tb_2_CNMX (CNH, ZKH, HXJE, XYFZ, JLH)
SELECT N * 10 + 1, XH, ZKJE, 10, N
FROM (
  SELECT Z.XH, Z.ZKJE, ROW_NUMBER() OVER (ORDER BY Z.YSRQ1, Z.FYH) AS N
  FROM Tb_2_ZKJL Z
  WHERE Z.ZKLB = '物业管理费' AND Z.YFJE > 0 AND Z.ZKYE = 0
    AND Z.ZKMC IN ('2026年8月份物业管理费', '2026年9月份物业管理费')) P;

INSERT INTO Tb_2_CNMX (CNH, ZKH, HXJE, XYFZ, JLH)
SELECT (BASE + PAYMENT) * 10 + ROWNO, XH, ZKYE, 10, LASTKEY + N
FROM (
  SELECT Z.XH, Z.ZKYE,
         (SELECT MAX(CNH) / 10 FROM Tb_2_CNMX) AS BASE,
         (SELECT MAX(JLH) FROM Tb_2_CNMX) AS LASTKEY,
         DENSE_RANK() OVER (ORDER BY Z.FYH) AS PAYMENT,
         ROW_NUMBER() OVER (PARTITION BY Z.FYH ORDER BY Z.XH) AS ROWNO,
         ROW_NUMBER() OVER (ORDER BY Z.FYH, Z.XH) AS N
  FROM Tb_2_ZKJL Z
  WHERE Z.ZKYE > 0 AND Z.FYH % 3 = 0 AND Z.FYH % 7 <> 0
    AND Z.ZKMC IN ('2026年10月份物业管理费', '2026年10月份水电费')) P;

INSERT INTO Tb_2_CNJL (JLH, XH, CNXH, FYH, DJH, SKRQ, JSR, HJJN, ZY, SZBZ, FKFS, YSQJ, YSJE,
                       YFJE, QSJE, JNJE, QYSJE, KXMC, JLZT, YFK, CNBZ1, SKR, CNBZ2, CNBZ3,
                       CNBZ4, CNBZ5, CNBZ6, RZRS, BCYJ)
SELECT JLH, CNH, CNH / 10, FYH, SUBSTR(CAST(100000 + CNH / 10 AS VARCHAR(10)), 2, 5), SKRQ,
       '系统管理员',
       CAST((SELECT SUM(CAST(ROUND(M2.HXJE * 100) AS BIGINT)) FROM Tb_2_CNMX M2
             WHERE M2.CNH / 10 = L.CNH / 10) AS NUMERIC(18,4)) / 100.0,
       ZKMC, 1, CASE WHEN FYH % 4 = 0 THEN '转账' ELSE '现金' END, YSRQ2, ZKJE, ZKJE, 0, HXJE,
       ZKJE, ZKLB, '有效',
       CAST(SUBSTR(SKRQ, 1, 4) || SUBSTR(SKRQ, 6, 2) AS BIGINT) * 10000
         + DENSE_RANK() OVER (PARTITION BY SUBSTR(SKRQ, 1, 7) ORDER BY CNH / 10),
       1, '系统管理员', '', SCDS, BCDS, ZKBZ4, 0, RZRS, 0
FROM (
  SELECT M.JLH, M.CNH, M.HXJE, Z.FYH, Z.ZKMC, Z.YSRQ2, Z.ZKJE, Z.ZKLB,
         CAST(Z.SCDS AS VARCHAR(30)) AS SCDS, CAST(Z.BCDS AS VARCHAR(30)) AS BCDS,
         CAST(Z.ZKBZ4 AS VARCHAR(30)) AS ZKBZ4, COALESCE(F.RZRS, 0) AS RZRS,
         CASE WHEN Z.ZKYE = 0 THEN SUBSTR(Z.YSRQ1, 1, 8) ELSE '2026-11-' END
           || SUBSTR(CAST(101 + Z.FYH % 27 AS VARCHAR(4)), 2, 2) AS SKRQ
  FROM Tb_2_CNMX M
  JOIN Tb_2_ZKJL Z ON Z.XH = M.ZKH
  LEFT JOIN Tb_FYXX F ON F.BH = Z.FYH) L;

UPDATE Tb_2_ZKJL SET YFJE = ZKJE, ZKYE = 0
WHERE ZKYE > 0 AND XH IN (SELECT ZKH FROM Tb_2_CNMX);
