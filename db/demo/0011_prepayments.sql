-- The demonstration office's prepayments, one offset, a refund and complaints. The house with
-- an unpaid November property fee of less than 600.00 (the first such) has paid 600.00 in advance, of
-- which that receivable was settled by an offset; a second owner has a prepayment untouched
-- and a refund. Rows of other steps are chosen by what they hold, never by their keys.

INSERT INTO Tb_SYS_YSLB (BH, YSLB, FXLB, MRYS, BZ) VALUES
  (1, '预收物业费', '物业管理费', 1, ''),
  (2, '预收水电费', '水费', 1, '');

INSERT INTO Tb_SYS_TKLB (BH, TKLB, BZ) VALUES
  (1, '押金退还', ''), (2, '多收退款', ''), (3, '预收款退还', '');

-- The receivable the offset settles and its house; FEN is its balance in whole fen, so the
-- prepayment's balance after the offset is worked out exactly.
CREATE TEMP TABLE Demo_Offset AS
  SELECT Z.XH, Z.FYH, Z.ZKJE, Z.ZKYE, Z.ZKMC, CAST(ROUND(Z.ZKYE * 100) AS INTEGER) AS FEN
  FROM Tb_2_ZKJL Z
  WHERE Z.XH = (SELECT MIN(XH) FROM Tb_2_ZKJL WHERE ZKZT = '有效' AND YFJE = 0 AND ZKYE > 0
                AND ZKYE < 600 AND ZKLB = '物业管理费' AND YSRQ1 = '2026-11-01'
                AND FYH IN (SELECT BH FROM Tb_FYXX WHERE YZBH > 0));

INSERT INTO Tb_2_YSK (BH, TKDH, TKLB, TKRQ, PZH, SKR, JE, BZ, YZFH, YZXM, FWMJ, FYH, SFMJ, CZRK,
                      FYFX, SFXM, CDJE)
  SELECT 1, '1', '预收物业费', '2026-11-05', 'PZ-1105', '王建国', 600, '半年物业费', H.FYBH,
         COALESCE(H.KHXM, ''), H.JZMJ, H.BH, H.SYMJ, H.RZRS, H.FYFX, '物业管理费', O.ZKYE
  FROM Demo_Offset O JOIN Uvw_FY_KH H ON H.BH = O.FYH;

INSERT INTO Tb_2_YSK (BH, TKDH, TKLB, TKRQ, PZH, SKR, JE, BZ, YZFH, YZXM, FWMJ, FYH, SFMJ, CZRK,
                      FYFX, SFXM, CDJE)
  SELECT 2, '2', '预收水电费', '2026-12-02', 'PZ-1202', '王建国', 300, '', H.FYBH,
         COALESCE(H.KHXM, ''), H.JZMJ, H.BH, H.SYMJ, H.RZRS, H.FYFX, '水费', 0
  FROM Uvw_FY_KH H
  WHERE H.BH = (SELECT MIN(BH) FROM Tb_FYXX WHERE YZBH > 0
                AND BH NOT IN (SELECT FYH FROM Demo_Offset));

INSERT INTO Tb_2_YSKCD (BH, YSH, ZKH, FYH, YSJE, CQYSJE, CHYSJE, ZKJE, CQZKJE, CDJE, CDRQ, YSXM,
                        CDXM, Flag)
  SELECT 1, 1, O.XH, O.FYH, 600, 600, CAST(60000 - O.FEN AS NUMERIC(18,4)) / 100.0, O.ZKJE, O.ZKYE, O.ZKYE, '2026-11-06',
         '2026-11-05:预收物业费', O.ZKMC, 1
  FROM Demo_Offset O;

UPDATE Tb_2_ZKJL SET YFJE = ZKYE, ZKYE = 0 WHERE XH IN (SELECT XH FROM Demo_Offset);

DROP TABLE Demo_Offset;

INSERT INTO Tb_2_TK (BH, TKDH, TKLB, TKRQ, PZH, SKR, JE, BZ, YZFH, YZXM, FWMJ, FYH)
  SELECT 1, '1', '多收退款', '2026-12-03', 'PZ-1203', '王建国', 45.5, '重复缴纳', YZFH, YZXM,
         FWMJ, FYH
  FROM Tb_2_YSK WHERE BH = 2;

INSERT INTO Tb_2_TouSu (BH, TSR, ZZ, TSRQ, TSZT, LXFS, DJR, TSBZ1, CLRQ, CLFF, CLYJ, FZR, FYH)
  SELECT 1, YZXM, YZFH, '2026-12-01', '楼道灯不亮', '13912345678', '系统管理员', 1,
         '2026-12-02', '更换灯管', '已修好，业主满意', '赵师傅', FYH
  FROM Tb_2_YSK WHERE BH = 1;

INSERT INTO Tb_2_TouSu (BH, TSR, ZZ, TSRQ, TSZT, LXFS, DJR, TSBZ1, FYH) VALUES
  (2, '刘女士', '3栋楼下', '2026-12-08', '夜间装修噪音扰民', '13800001111', '系统管理员', 0, 0),
  (3, '陈先生', '东门', '2026-12-10', '小区东门道闸经常抬不起', '13700002222', '系统管理员', 0, 0);
