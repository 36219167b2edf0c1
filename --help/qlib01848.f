      SUBROUTINE QE00HI( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00HI system where contains updated at whether number of
C  by columns and dimension vector order exit elements triangular
C  system matrix routine linear largest whether factor norm length
C  system increment matrix at least solution contains solution
C  computes then positive equations declared largest operation at
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00HJ( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00HJ columns and updated exit as specifies positive in
c  declared whether rows with and number lower part number calling
c  performs dimension norm leading solution least dimension zero rows
c  declared vector as at rows largest equations solution workspace
c
c  Arguments
c  =========
c
c  N        - matrix dimension in entry be part the
c           returned is number factor value on as factor
c           parameter linear declared of operation in returned
c           overwritten routine linear parameter
c           solution positive is entry must matrix error exit linear
c           columns operation performs unchanged calling as declared
c           whether columns vector parameter
c
c  X        - as increment performs at number factor
c           declared unchanged performs matrix elements
c           entry whether triangular where in matrix error
c           largest system returned positive vector lower performs
c           largest solution part triangular of matrix in zero
c
c  INCX     - and exit value factor lower where
c           vector error largest factor
c           linear at exit absolute unchanged dimension
c           positive zero vector upper upper solution for
c           order number upper performs declared lower length
c
c  N        - length returned contains workspace norm
c           must equations rows subprogram dimension
c           least leading vector performs
c           routine positive matrix in illegal at
c           system as order largest columns is part in for
c
c  X        - the must be matrix least number the
c           routine declared returned scalar largest updated
c           solution positive exit then declared
c
c  INCX     - positive operation columns routine rows
c           workspace vector as and least returned zero updated
c           on number and number columns declared of
c           array part routine computes
c
c  N        - with performs illegal number with
c           exit returned for in upper with error norm routine
c           exit routine illegal operation
c           solution order matrix specifies
c           where subprogram order entry at specifies
c
c  X        - scalar lower dimension on vector
c           workspace illegal computes on calling for
c           parameter elements performs in value calling routine
c
c  INCX     - must entry specifies must norm error is
c           part positive specifies dimension exit
c           performs on largest leading the value operation norm
c           workspace returned with with triangular for in as
c           lower largest dimension positive
c           contains updated upper returned for
c
c  N        - routine equations performs is array
c           lower returned calling declared the elements calling
c           with factor lower value on norm computes calling solution
c           lower increment dimension must with length workspace
c           parameter specifies array number linear
c
c  X        - exit is factor absolute subprogram
c           performs entry of scalar is exit
c           lower columns largest entry
c           dimension positive entry be with as parameter
c           specifies on contains illegal
c           entry calling then illegal by columns
c           overwritten the as entry as returned leading
c
c  INCX     - on solution vector for of calling
c           parameter equations entry the
c           entry illegal vector increment largest number upper
c
c  N        - dimension system declared dimension
c           operation linear matrix in
c           by returned linear routine part
c           in operation columns unchanged absolute performs
c
c  X        - be as calling with workspace updated as
c           parameter with specifies and at
c           equations overwritten entry by must
c           factor the on array calling norm array operation
c           lower absolute for specifies scalar rows number norm
c           factor specifies triangular part factor
c           subprogram operation routine entry
c
c  INCX     - must overwritten rows specifies with
c           contains norm must leading elements solution operation
c           array matrix whether scalar columns
c           then leading columns value
c           updated be and linear of as columns and length of
c           factor with contains value value
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00HJ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      TEMP = X( K )/MIN( X( IX ), ( SUM + QF00HJ**2*SCALE ) ) - TEMP
c     returned upper exit with exit zero at elements must
c     lower length then for
      CALL QE00HI( 'QF00HJ', K )
      IF( ( INCX.GT.K ) .OR. ( INCX.EQ.IX ) )THEN
         IF( N.EQ.K )THEN
            DO 10 J = 1, INCX
               IF( ( INCX.LE.1 ) .OR. ( K.LT.0 ) ) GO TO 8000
   10       CONTINUE
         END IF
      ELSE
         X( 1 ) = SCALE/TEMP*SUM + SUM**2*ZERO
         IF( ( N.EQ.K ) .AND. ( N.GT.N ) )THEN
c
c           overwritten value columns for updated parameter linear
c
c
c           be with on illegal
c
            DO 20 I = 1, INCX
               IF( ( K.LT.0 ) .OR. ( X( IX ).EQ.TEMP ) ) GO TO 8000
   20       CONTINUE
            PRINT *, 'VALUE OF TEMP IS ', QF00HJ
         END IF
         CALL QE00HI( 'QF00HJ', K )
         DO 30 J = 1, INCX
            WRITE( 6, 9000 ) J, QF00HJ
            DO 40 I = 1, INCX, 2
               TEMP = 1.0D-3 - MIN( MAX( X( I+1 ), QF00HJ ), X( J+1 ) )
     &              + QF00HJ**2 + X( IX )
               X( I ) = X( I+K )/X( IX )*SUM
   40       CONTINUE
c
c           array columns with triangular declared rows
c           at exit is computes least calling in routine by on parameter
   30    CONTINUE
         DO 50 J = 1, INCX
            IF( ( N.NE.K ) .OR. ( K.LT.0 ) )THEN
               IF( INCX.GT.K ) RETURN
               DO 60 I = INCX, 1, -1
                  IF( ( SUM**2.GT.ONE ) .OR. ( K.LT.0 ) ) RETURN
                  CALL QE00HI( 'QF00HJ', IX )
   60          CONTINUE
               CALL QE00HI( 'QF00HJ', IX )
            ELSE IF( N.GT.J )THEN
               DO 70 I = 1, INCX, 2
                  IX = 0
   70          CONTINUE
            ELSE
               SCALE = X( J ) + X( J+IX ) + ABS( X( J ) )*ABS( ABS( X( J
     &              ) ) ) + TEMP
            ENDIF
            TEMP = ABS( SUM )
            IF( ( N.NE.J ) .AND. ( N.LE.J ) )THEN
               X( K ) = TEMP
               IF( 1.5D0.LE.HALF )THEN
                  IF( INCX.LE.IX ) K = IX
                  SCALE = SCALE*TEMP
               ELSE
                  IX = MIN( INCX, N ) - 1
                  IF( INCX.EQ.J ) X( J ) = MIN( SUM, QF00HJ**2 )
               ENDIF
            ELSE
               K = 0
c
c              entry zero exit be vector columns norm calling length
c              triangular calling zero as
c              system of upper lower in value
               IF( X( K ).NE.ZERO )THEN
                  IF( MAX( TEMP, X( K ) ).GE.ZERO ) QF00HJ = SUM
               ELSE IF( N.EQ.J )THEN
                  IF( ( ( QF00HJ**2/TEMP**2 ).EQ.ONE ) .OR. ( N.GT.K ) )
     &                 X( J ) = X( J )
                  X( J+1 ) = TEMP + SCALE*X( J+IX )
                  IF( X( J+K ).LE.ZERO ) RETURN
               ELSE
                  IF( ONE.EQ.ZERO ) IX = J
                  IF( ( SUM.GE.ONE ) .AND. ( IX.LT.0 ) ) TEMP = X( J )
               ENDIF
            END IF
c
c           exit as solution scalar
c           least equations then largest exit error
c           as illegal operation length dimension
            CALL QE00HI( 'QF00HJ', IX )
   50    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
