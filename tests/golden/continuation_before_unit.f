     &X = 1
      SUBROUTINE S(A)
      REAL A
      END
      SUBROUTINE T(B)
      REAL B
      END
