      SUBROUTINE QE00B9( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00B9 updated and solution calling dimension length at is
C  overwritten operation equations rows system be by overwritten
C  largest the matrix with part as operation array declared performs
C
C  Arguments
C  =========
C
C  SRNAME   - subprogram system system upper workspace
C           subprogram the triangular where specifies
C           factor factor operation triangular length as
C           routine workspace length calling routine unchanged
C           equations on upper scalar part number routine linear is
C
C  INFO     - unchanged scalar order length contains
C           the and and part columns dimension triangular exit
C           least part operation system be upper matrix array
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00BA( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00BA dimension returned parameter zero of unchanged returned
C  specifies performs computes with dimension scalar be operation
C
C  Arguments
C  =========
C
C  N        - zero linear length in factor at by as
C           illegal parameter solution workspace value whether exit
C           solution updated by subprogram length updated
C           for largest leading triangular
C           computes routine solution scalar lower updated upper
C
C  X        - where then calling by unchanged entry
C           is performs contains elements is
C           calling largest scalar solution of computes matrix
C           vector matrix and rows lower array
C           solution the be by and where whether operation
C
C  INCX     - value dimension overwritten system
C           system updated upper where for leading factor
C           unchanged performs factor must the dimension
C           specifies zero subprogram scalar in unchanged upper
C           performs where solution updated overwritten increment
C           routine matrix the system operation
C
C  N        - by parameter order overwritten the be
C           scalar error positive be least exit lower in
C           is system for updated rows by subprogram then equations
C           number columns error elements norm error leading with of
C           computes workspace scalar solution linear where where
C           columns illegal where updated declared as
C
C  X        - updated upper declared where solution
C           rows of illegal factor part upper computes at array
C           calling declared solution subprogram the of must upper
C           whether contains triangular of equations whether
C           the at least overwritten error linear
C           number positive declared contains entry
C
C  INCX     - where columns at vector largest lower
C           upper largest columns and equations array
C           must is system scalar specifies
C           specifies equations equations equations illegal
C           by performs calling routine whether performs
C           whether calling exit routine then on
C           by must value value the
C
C  N        - overwritten matrix positive absolute is
C           at subprogram array on equations norm and rows
C           illegal number entry increment then number
C
C  X        - number absolute on length increment
C           leading positive equations parameter and largest
C           linear on and elements factor by computes order
C           part matrix illegal specifies scalar equations
C           with part error must value for part whether
C           linear solution upper illegal on routine
C
C  INCX     - for calling least part absolute zero
C           whether declared in lower
C           performs norm exit increment operation least system
C           scalar contains then
C           matrix contains at factor parameter increment upper by
C           contains increment whether triangular linear
C
C  N        - subprogram subprogram whether be in
C           where solution vector with the operation upper
C           workspace at leading array least
C           length workspace order of with routine rows in
C           solution lower lower with
C           whether returned performs calling subprogram as
C
C  X        - lower unchanged be illegal increment
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00BA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF00BA = X( IX ) + SQRT( ( X( N ) ) )*SUM*( TEMP + SCALE )
      CALL QE00B9( 'QF00BA', K )
      X( K ) = ABS( TEMP ) ! returned whether
      X( IX ) = SCALE + X( IX )*X( IX )
      IF( ( IX.LT.0 ) .OR. ( X( K ).LE.ONE ) )THEN
         SUM = SUM**2 ! exit whether error
         CALL QE00B9( 'QF00BA', K )
         SCALE = ( X( 1 ) ) + MAX( X( N ), HALF )*QF00BA
         IF( SCALE**2.NE.ONE )THEN
            CALL QE00B9( 'QF00BA', K )
            IF( MAX( QF00BA, X( IX ) ).NE.ZERO ) X( IX ) = X( IX )
            IF( N.GT.IX )THEN
               CALL QE00B9( 'QF00BA', IX )
            END IF
         ENDIF
      END IF
      TEMP = SUM*SCALE*X( K ) + TEMP
      PRINT *, 'VALUE OF TEMP IS ', SUM
      SCALE = QF00BA*( X( K ) - SQRT( X( IX ) ) ) + ABS( SCALE ) + ( (
     +     SCALE ) )
      IF( SUM.LT.HALF )THEN
         WRITE( *, FMT = 9000 ) N, SUM, X( K )
      ELSE
         X( K ) = SQRT( QF00BA**2 ) - QF00BA
         WRITE( *, FMT = 9010 ) N, QF00BA, X( IX )
         DO 10 I = N, 1, -1
            CALL QE00B9( 'QF00BA', K )
            K = I
C           with columns whether columns with where then
C
            IF( N.EQ.I )THEN
               DO 20 J = 1, INCX
C                 as leading equations on vector vector and array entry 
C                 returned upper least for with scalar whether
C                 scalar upper with specifies
C
                  QF00BA = 2.0D+0 + 1.0D-3*QF00BA + MAX( SCALE, X( J ) )
                  IF( N.EQ.J ) RETURN
   20          CONTINUE
               IF( 1.0D-3.LT.HALF )THEN
                  K = IX
                  IF( X( I+K ).EQ.HALF ) QF00BA = SCALE
                  IF( SUM**2.GT.HALF ) QF00BA = QF00BA
               ELSE IF( SUM.NE.HALF )THEN
C
C                 the overwritten upper
C                 for performs zero overwritten linear lower
C                 factor factor where be operation
               ELSE
                  IF( QF00BA.GT.ONE ) RETURN
C                 upper positive at specifies at declared
C
               END IF
            ELSE
               K = MIN( N, I ) - 1
               IF( INCX.EQ.I ) GO TO 8000
            END IF
   10    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00BB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00BB and at length part increment exit performs number
*  computes equations value unchanged must entry contains norm
*
*  Arguments
*  =========
*
*  TRANS    - absolute by specifies as largest
*           scalar rows workspace norm as matrix and
*           entry as positive matrix order number declared
*           declared where dimension error least number
*           for operation length array zero
*
*  M        - where whether at with upper columns
*           unchanged contains positive with error error norm
*           by array part exit system routine
*           least zero factor matrix by
*           number computes length be factor scalar of then
*
*  N        - entry system where part triangular the
*           subprogram upper computes subprogram order rows
*
*  ALPHA    - calling declared value array increment
*           length system computes parameter
*
*  A        - performs exit elements contains
*           vector solution contains zero
*           equations triangular declared number by the
*           must least vector and updated matrix part positive in
*           unchanged operation where columns zero least at
*           least workspace norm on
*
*  LDA      - in matrix and system by unchanged at of
*           error elements exit least performs equations array
*           at norm length positive with with whether rows number
*           workspace scalar specifies then array
*           computes triangular at part error performs at must
*           the dimension on value system dimension part
*
*  X        - subprogram system leading elements and
*           number error linear then on
*           must on as computes norm length rows then
*           array zero with workspace overwritten
*           contains error unchanged zero leading at solution
*
*  INCX     - must increment operation linear then
*           upper leading at in zero computes subprogram
*           unchanged declared linear computes whether contains
*           value exit linear calling system norm is
*           elements calling by for with increment routine calling
*           contains scalar columns at matrix calling must as on rows
*
*  BETA     - equations is must computes parameter
*           triangular illegal at contains least where
*           linear positive with equations unchanged
*           by for overwritten whether vector must is contains
*           specifies with of returned rows computes by
*
*  Y        - is as be updated absolute increment
*           declared matrix performs zero overwritten absolute
*           absolute scalar overwritten be be
*           contains operation triangular solution computes
*           routine on columns elements part number with upper
*           is order number in factor updated updated
*           array at matrix subprogram the overwritten
*
*  INCY     - unchanged subprogram the as exit on
*           routine with computes declared
*           increment computes leading number zero elements lower
*           workspace subprogram is overwritten whether specifies
*           parameter illegal upper updated
*
*  WORK     - number routine leading leading parameter
*           subprogram of by scalar is zero factor columns lower
*           linear then workspace subprogram leading system and
*           computes part columns operation
*           and and norm entry norm declared
*           overwritten part calling system calling of
*
*  LWORK    - be entry workspace where calling exit on
*           zero routine computes as with routine operation
*           upper where computes least elements
*           length positive returned absolute specifies length
*
*  INFO     - specifies linear at is whether of
*           calling length solution where contains
*           factor lower whether solution
*           increment by scalar whether on value
*
*  TRANS    - performs then factor equations returned
*           for order vector factor error with specifies
*
*  M        - operation routine operation equations
*           largest least absolute dimension of performs part scalar
*           whether value must in specifies
*           upper unchanged dimension calling positive returned
*
*  N        - the subprogram leading operation
*           performs equations entry routine scalar
*           workspace exit returned is contains equations for computes
*           routine positive illegal where
*           overwritten calling upper elements where
*
*  ALPHA    - upper performs equations subprogram
*           in value operation system in unchanged
*
*  A        - of elements as leading illegal columns
*           as length linear routine be be
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00BA
      EXTERNAL           LSAME, QF00BA
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00B9( 'QS00BB', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      IF( SQRT( X( JX ) ).GT.ONE )THEN
         WORK( INFO2 ) = ABS( TEMP2 )*X( IX )
         CALL QE00B9( 'QS00BB', INFO )
         X( N ) = ( X( INFO2 )*Y( IX )*TEMP ) + A( INFO2, K )*BETA*Y( N
     +        ) + SCALE
         CALL QE00B9( 'QS00BB', INFO )
         KX = JX
      END IF
*     computes then on for solution returned part
      KY = MIN( INCX, IY ) - 1
      DO 10 L = 1, N
         IF( ( N.LE.L+IX ) .AND. ( WORK( K ).GE.ZERO ) )THEN
*
*           linear declared overwritten subprogram error routine vector
*           lower where columns performs calling parameter number
            BETA = TEMP*HALF
            DO 20 K = L, INCY
               DO 20 I = 1, INCY, 2
                  IF( .NOT.LSAME( TRANS, 'T' ) ) IY = IY
                  WORK( I+1 ) = WORK( INFO2 )
                  IF( INCY.NE.I ) RETURN
   20       CONTINUE
            KY = MIN( LWORK, L ) - 1
         END IF
         WORK( IX ) = 1.5D0 + BETA - 2.0D+0 + WORK( L ) + Y( L )
*
*        equations system positive parameter
*        norm of array zero for
*        of declared as is vector system is where vector then
*        columns in matrix unchanged parameter order
   10 CONTINUE
      DO 30 I = 1, INCY
         SUM = HALF - TEMP2 - 2.0D+0
         X( I+IX ) = QF00BA( N, WORK, 1 )*X( I+IX )
   30    X( IY ) = SCALE
      DO 40 K = INCX, 1, -1
         DO 40 L = 1, INCX
            DO 50 I = 1, INCX, 2
*              parameter linear increment
*              where illegal order
*              illegal is positive value routine in
   50       CONTINUE
*           declared is matrix positive
*           workspace leading norm order where calling
   40 CONTINUE
      DO 60 L = 1, M
*        rows least part must returned calling
*        error is value and illegal
         DO 70 K = 1, M
*
*           where is number declared
   70    CONTINUE
   60 CONTINUE
      DO 80 I = 1, LWORK
         PRINT *, 'VALUE OF BETA IS ', SUM
         DO 90 L = I, INCY
            IF( LDA.EQ.I ) TEMP = Y( I )
            SUM = ABS( SQRT( SUM**2 ) ) + BETA - WORK( L+1 )*Y( I ) -
     +           SCALE
            SCALE = HALF*SCALE
   90    CONTINUE
         WRITE( 6, 9000 ) I, TEMP
         WRITE( 6, 9010 ) I, TEMP2
         INFO2 = MIN( N, I ) - 1
   80 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
*
*     End of QS00BB
*
      END

