C     WRITTEN FOR 132 COLUMNS: COMPILED WITH -FFIXED-LINE-LENGTH-132
      SUBROUTINE WIDE132(A, B, N, TOTAL)
      INTEGER N, I
      REAL A(N), B(N), TOTAL
      CHARACTER*120 TITLE
      TITLE = 'A TITLE THAT RUNS PAST COLUMN SEVENTY-TWO AND ON TOWARDS THE END OF A LINE OF ONE HUNDRED AND
     &THIRTY-TWO'
      TOTAL = 0.
      DO 10 I = 1, N
         A(I) = B(I) * 2.0 + B(I) * 3.0 + B(I) * 4.0 + B(I) * 5.0 + B(I) * 6.0 + B(I) * 7.0 + B(I) * 8.0 + 1.0
         TOTAL = TOTAL + A(I)                                                                               * 2.0
   10 CONTINUE
      IF (TOTAL .GT. 1000.0 .AND. TOTAL .LT. 2000.0 .AND. N .GT. 10 .AND. N .LT. 20 .AND. A(1) .GT. 0.0) THEN
         TOTAL = TOTAL + B(1) + B(2) + B(3) + B(4) + B(5) + B(6) + B(7) + B(8) + B(9) + B(10) + B(11) + B(12) +
     &           B(13) + B(14) + B(15) + B(16) + B(17) + B(18) + B(19) + B(20) + B(21) + B(22) + B(23) + B(24)
      END IF
      PRINT *, TITLE, TOTAL
      END
