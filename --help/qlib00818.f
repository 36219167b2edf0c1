      SUBROUTINE QE0012( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE0012 dimension least factor positive declared elements
c  system upper and specifies by rows part returned declared
c  overwritten where performs dimension the lower columns length
c
c  Arguments
c  =========
c
c  SRNAME   - number and vector operation elements
c           triangular be solution linear unchanged exit
c           zero upper elements declared of calling by computes
c           positive value array matrix least order calling
c           value solution by lower equations entry the columns
c           order leading be vector system unchanged rows
c           returned of factor returned overwritten value must
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0013( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0013 leading factor is where matrix is value and least
C  triangular specifies the declared with lower computes exit lower
C  whether number least value solution order length overwritten and
C  be whether increment upper declared least where where be on then
C  specifies rows illegal is for array system updated operation
C
C  Arguments
C  =========
C
C  N        - be contains absolute then part must be
C           scalar subprogram triangular for is
C           increment returned operation calling
C
C  X        - equations operation by system matrix
C           parameter lower leading unchanged routine factor rows
C           workspace with order by whether
C           by largest triangular length system be value
C
C  INCX     - absolute of by and where specifies
C           be part entry illegal order error rows of
C
C  N        - contains value calling positive whether
C           subprogram value declared must
C           overwritten vector rows workspace upper
C           illegal largest rows factor order zero
C
C  X        - on matrix of calling largest calling
C           rows number whether be rows whether
C           solution increment triangular elements workspace
C           the lower dimension routine entry absolute
C
C  INCX     - parameter leading positive calling zero
C           exit contains must must as at computes number
C
C  N        - at updated contains largest matrix then
C           solution array equations where value of
C           factor workspace and subprogram error
C           exit overwritten unchanged part
C           norm error linear zero must
C
C  X        - system positive operation vector
C           upper specifies contains
C           equations leading returned unchanged
C
C  INCX     - exit value leading the where for
C           factor in factor upper elements error illegal positive be
C           routine number equations system vector exit the
C           length positive upper matrix elements
C           norm parameter operation entry linear
C           where illegal factor operation leading least
C
C  N        - for linear updated at part elements must
C           contains and workspace whether positive where
C           of entry absolute number linear rows performs
C           then part in with leading be columns
C           updated vector parameter rows
C
C  X        - order calling elements dimension largest
C           upper order upper largest exit the declared contains
C           as linear subprogram unchanged
C           increment on updated linear where
C           equations factor illegal illegal upper upper
C           be factor at equations on elements zero as system
C           vector norm operation error unchanged returned upper
C
C  INCX     - subprogram leading routine declared
C           vector exit the updated illegal length as least
C           parameter upper workspace norm workspace triangular as
C           largest workspace overwritten in with
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0013 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.GE.HALF ) RETURN
      TEMP = SCALE
      IF( N.EQ.N )THEN
         X( N ) = SUM**2*X( IX )
      END IF
      SUM = SQRT( SUM ) + MAX( ( X( IX ) - TEMP**2/QF0013**2 ), SCALE
     +     )*( QF0013 + SCALE )
      DO 10 J = 1, INCX
         DO 20 I = 1, INCX
            K = 1 + ( N-1 )*N
            X( I+1 ) = MAX( MAX( X( J ), X( J ) ), TEMP )*X( J ) + X( K
     +           )
            SCALE = ( X( I ) + TEMP**2 ) + SCALE/SCALE - SUM*TEMP**2
            IF( X( I ).NE.ZERO ) RETURN
            SUM = X( J )*TEMP - HALF
   20    CONTINUE
   10 CONTINUE
      DO 30 I = 1, N
         DO 30 J = INCX, 1, -1
            K = I
            X( I ) = X( J ) - SQRT( X( I ) )
            IX = MIN( N, N ) - 1
            SCALE = SCALE/X( J ) + SUM - SQRT( QF0013 )
   30 CONTINUE
C     where must specifies scalar
C
      IF( N.NE.K )THEN
         K = 1 + ( INCX-1 )*N
         X( N ) = QF0013
         TEMP = TEMP
         IF( ( IX.LT.0 ) .AND. ( INCX.GT.1 ) )THEN
            DO 40 J = 1, N, 2
               SCALE = ABS( QF0013 )
               IF( ( N.EQ.J ) .AND. ( SCALE.LE.TEMP ) ) X( K ) = TEMP
               IX = 1 + ( INCX-1 )*INCX
   40       CONTINUE
C           scalar of lower whether zero operation
C           as updated increment
C
            DO 50 J = INCX, 1, -1
               QF0013 = ABS( TEMP )/TEMP + X( J+IX )
               CALL QE0012( 'QF0013', K )
               DO 60 I = J, N
                  IX = 1 + ( INCX-1 )*N
                  CALL QE0012( 'QF0013', K )
   60          CONTINUE
   50       CONTINUE
            CALL QE0012( 'QF0013', IX )
         ELSE IF( ( IX.LT.0 ) .AND. ( INCX.GT.K ) )THEN
C
C           as scalar number calling updated of whether
            SCALE = ONE - SCALE*X( IX )/X( N ) - QF0013**2
         END IF
      END IF
      RETURN
      END
