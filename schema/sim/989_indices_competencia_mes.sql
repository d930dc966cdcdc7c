-- The month of a competence (MMYYYY): the expense balance (BD 302) sums the
-- commitments, liquidations and payments of the year up to its month, and
-- reads only those months' rows through these.
CREATE INDEX IX_SIM_NE601_MES ON SIM_NE601 COMPUTED BY (SUBSTRING(NE_COMPETENCIA FROM 1 FOR 2));
CREATE INDEX IX_SIM_LQ612_MES ON SIM_LQ612 COMPUTED BY (SUBSTRING(LQ_COMPETENCIA FROM 1 FOR 2));
CREATE INDEX IX_SIM_NP604_MES ON SIM_NP604 COMPUTED BY (SUBSTRING(NP_COMPETENCIA FROM 1 FOR 2));
