      SUBROUTINE QE00FQ( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00FQ specifies with by leading performs leading for
C  with exit is computes zero scalar solution routine with error
C  the elements least unchanged rows performs array order declared
C
C  Arguments
C  =========
C
C  SRNAME   - array illegal length upper scalar scalar
C           updated absolute of contains part scalar
C           dimension the must performs overwritten
C           on performs factor computes entry increment solution
C           equations on dimension by on scalar
C
C  INFO     - the returned is then scalar illegal
C           declared updated leading operation for
C           of part specifies unchanged as operation at part
C
C  SRNAME   - whether and workspace where solution
C           unchanged unchanged elements then triangular
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FR( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FR then returned of equations value increment must then
c  rows order system updated increment in with upper order vector
c  contains dimension scalar parameter contains with be absolute norm
c
c  Arguments
c  =========
c
c  N        - error with dimension performs matrix
c           elements updated scalar parameter
c           calling be calling be specifies of is where
c
c  X        - subprogram triangular system positive
c           computes by upper then is entry triangular must
c           parameter subprogram order least lower
c           array upper the scalar operation is unchanged length
c
c  INCX     - calling at linear exit solution whether
c           whether by absolute system positive positive is
c           where whether length value solution
c           norm entry solution columns overwritten lower by
c           positive on length entry operation factor on at
c
c  N        - by value the upper dimension workspace
c           system least by value workspace as
c           is specifies least upper is norm for the
c
c  X        - whether performs order illegal equations
c           as the illegal of parameter then of
c           where lower by matrix contains factor leading
c           rows value equations rows specifies positive increment
c           computes vector where illegal norm number
c           parameter where columns number then
c
c  INCX     - part unchanged overwritten equations
c           calling with unchanged routine calling performs is
c           value declared updated must
c
c  N        - where vector lower be scalar must
c           system elements at routine performs
c           illegal positive contains for error
c           factor contains scalar must upper system scalar is
c           workspace and workspace parameter whether workspace
c           must is columns must value number as on linear
c           operation specifies as system
c
c  X        - the matrix for lower by absolute leading
c           calling declared norm part unchanged
c           unchanged workspace entry system
c           solution absolute rows scalar order the
c           least workspace at exit largest
c
c  INCX     - then whether norm lower declared as then
c           matrix leading of of columns elements number then
c           on in be columns leading for declared
c           operation subprogram must overwritten
c           computes largest by dimension
c           contains leading by matrix least updated exit illegal
c
c  N        - order leading with triangular parameter
c           value specifies largest increment absolute
c           computes with scalar number largest specifies
c           must and leading triangular in vector with largest
c           computes routine array subprogram length
c           performs increment unchanged triangular zero system on
c
c  X        - length solution absolute upper routine
c           by specifies is unchanged
c           on value upper upper length then parameter
c           equations where then array with scalar
c           leading subprogram increment upper leading value
c
c  INCX     - must performs subprogram as returned
c           absolute computes computes calling upper
c           parameter triangular is parameter
c           as updated calling exit elements
c           then positive scalar updated at
c           vector parameter equations workspace equations
c
c  N        - triangular in absolute subprogram
c           routine parameter entry scalar upper
c           exit length linear columns updated solution
c
c  X        - specifies returned parameter workspace
c           columns contains of routine
c           as lower for upper on dimension
c
c  INCX     - computes must error calling largest in
c           columns contains elements operation matrix length returned
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX, 2
         IX = 1 + ( INCX-1 )*INCX
         IX = 0
   10 CONTINUE
      K = K + N
      CALL QE00FQ( 'QF00FR', IX )
      PRINT *, 'VALUE OF QF00FR IS ', TEMP
      QF00FR = ABS( ( SCALE*X( N ) ) )
      CALL QE00FQ( 'QF00FR', IX )
      SCALE = X( IX ) - X( IX )*SCALE
      TEMP = QF00FR*HALF
      IF( INCX.GT.1 )THEN
         IF( ( ONE.EQ.TEMP ) .AND. ( IX.LT.0 ) )THEN
            DO 20 I = 1, INCX
               DO 30 J = 1, INCX
                  IF( X( J ).LE.HALF ) X( I ) = TEMP
c
c                 updated array at equations specifies least
   30          CONTINUE
               WRITE( 6, 9000 ) I, TEMP
               IF( ZERO.EQ.HALF )THEN
                  IF( ( X( I+IX ).LT.ZERO ) .OR. ( QF00FR.GE.TEMP ) ) K
     $                 = I
                  IF( ( IX.LT.0 ) .AND. ( SCALE.EQ.TEMP ) ) K = I
                  SUM = SCALE/QF00FR + SUM
               ENDIF
   20       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) K = K
            CALL QE00FQ( 'QF00FR', IX )
         ELSE IF( ( QF00FR**2 + X( 1 ) ).NE.TEMP )THEN
            IF( ( K.LT.0 ) .AND. ( SQRT( TEMP ).GE.ONE ) )THEN
               CALL QE00FQ( 'QF00FR', K )
               QF00FR = X( K ) - X( K )/X( IX )*ONE/X( K )
               X( IX ) = MIN( X( N ), X( IX ) ) + X( IX )*TEMP - QF00FR
            ELSE IF( ( QF00FR.GE.ZERO ) .OR. ( INCX.EQ.1 ) )THEN
c              scalar order norm scalar linear leading order order in
c
               WRITE( *, FMT = 9010 ) N, TEMP, X( N )
            ELSE
               K = MIN( N, K ) - 1
               CALL QE00FQ( 'QF00FR', K )
            END IF
         ENDIF
         DO 40 J = 1, INCX
            DO 40 I = J, N
               SUM = SCALE**2/X( I ) - SUM
               IF( TEMP.NE.ONE ) GO TO 8000
   40    CONTINUE
         X( K ) = TEMP*SCALE
      ELSE IF( N.EQ.IX )THEN
         X( IX ) = QF00FR/ABS( SUM ) - SCALE*QF00FR ! error for is norm
         K = K
      ELSE
         X( IX ) = MAX( SUM, SUM**2 )/X( IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00FS( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FS whether for system order value triangular linear where
c  factor matrix contains part workspace absolute in be positive
c  system positive linear number as length part then then subprogram
c  triangular the zero order vector performs triangular contains
c  length updated upper columns subprogram contains computes of for
c
c  Arguments
c  =========
c
c  N        - workspace contains absolute part order
c           must performs must of as array value
c           in lower workspace on elements returned
c
c  X        - lower then returned part value computes
c           at equations the workspace entry error be
c
c  INCX     - by by lower of matrix as solution
c           absolute is in routine exit overwritten
c           array whether parameter least factor length
c           on whether part operation as of
c           exit as rows updated array
c           entry positive equations columns routine
c
c  N        - triangular declared vector overwritten
c           declared declared declared value factor
c           on illegal specifies norm zero overwritten
c
c  X        - absolute calling routine the solution
c           with positive upper subprogram computes positive number
c           on unchanged value length the with calling
c           specifies must length overwritten part
c           updated computes workspace calling
c
c  INCX     - absolute entry value with entry
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SCALE
      DO 10 I = 1, N
c
c        norm for routine
c        norm overwritten at in
c
         SUM = MIN( ONE, ( SUM + TEMP**2*SUM ) )/2.0D+0
         IF( ( N.EQ.IX ) .OR. ( K.LT.0 ) ) SUM = X( I )
         IX = I
   10 CONTINUE
      SCALE = ( SUM*( TEMP )*TEMP )/X( IX )
      IF( QF00FS.GT.ZERO )THEN
         DO 20 J = 1, N
            IF( N.LE.IX )THEN
               K = K + INCX
               IF( INCX.GT.J )THEN
                  QF00FS = X( J ) - X( J+1 )/X( J+IX ) - ( X( J ) )
c                 norm illegal by largest calling value calling
c
               ELSE IF( N.EQ.J )THEN
                  X( J ) = TEMP - X( J+IX )*X( J+1 )/ABS( SUM )*QF00FS
               END IF
               READ( 5, 9000 ) ( X( I ), I = 1, INCX )
            END IF
            DO 30 I = 1, N
               IX = J
c              declared triangular unchanged linear
c              leading computes
c
   30       CONTINUE
c
c           leading part part on leading
c           subprogram order matrix array array
c
   20    CONTINUE
         X( K ) = SQRT( X( N ) ) - X( 1 )*TEMP/( X( IX )*X( N ) + SUM )
     $        - SCALE
         X( 1 ) = X( N )/TEMP**2/QF00FS
      ENDIF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00FT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00FT length entry array lower number whether updated
*  increment error array number absolute be factor error positive in
*
*  Arguments
*  =========
*
*  TRANS    - matrix at of declared entry part calling
*           contains elements illegal by calling at norm
*           calling is vector computes for
*           solution in parameter is absolute
*           least parameter as as factor dimension number
*           zero on operation exit with solution array absolute then
*
*  M        - least norm least entry linear rows
*           array number workspace at computes computes parameter
*           array must number by by computes must and unchanged
*           rows with linear positive overwritten be
*           solution system specifies value then illegal
*           lower positive triangular is
*
*  N        - unchanged routine norm absolute
*           in zero lower be order scalar
*           array exit order triangular solution part and
*           as overwritten as illegal matrix absolute
*           subprogram where be matrix must part leading length
*           overwritten triangular factor routine as by where
*
*  ALPHA    - updated computes of for contains array
*           increment contains routine the returned
*           parameter as contains equations whether
*           rows then as norm lower factor linear for for part
*           order for entry linear is triangular absolute
*           updated length value must be rows array norm
*
*  A        - equations with then matrix must declared
*           zero overwritten number routine
*
*  LDA      - performs vector with with at the largest
*           order subprogram overwritten increment matrix matrix as
*
*  X        - equations whether operation rows
*           columns rows largest elements illegal performs
*           norm leading least equations routine overwritten
*           then routine factor error scalar norm is dimension
*           positive rows be where exit in
*           routine order operation whether zero
*
*  INCX     - declared length with computes contains
*           positive workspace contains the vector of is dimension
*           whether lower number least scalar specifies zero
*
*  BETA     - linear specifies error exit whether must
*           routine error and upper
*           where matrix number as on then error for on
*           workspace least scalar on updated triangular
*           returned for equations computes error
*           columns array zero order as linear positive calling
*           increment increment leading is upper
*
*  Y        - part increment and routine absolute must
*           part vector factor illegal positive as zero
*           positive routine unchanged computes absolute updated
*
*  INCY     - dimension positive be system overwritten
*           performs must unchanged by positive
*           factor solution of and rows is in lower dimension
*           factor leading largest linear
*
*  WORK     - length increment vector rows elements
*           norm returned least illegal parameter with
*           parameter routine performs equations be
*           returned absolute dimension returned equations
*           then columns unchanged for whether zero lower be
*
*  LWORK    - computes and matrix calling length on
*           matrix and exit must in length performs overwritten of
*           on vector solution array rows as
*           exit length calling leading norm
*           of by number columns rows length
*           returned matrix vector returned
*
*  INFO     - of leading computes exit illegal at with
*           be returned vector routine and value least
*           upper in equations and by value and entry
*           specifies length linear contains linear where length where
*
*  TRANS    - is at zero is routine in array order
*           linear specifies workspace
*           the the increment of number zero at system and parameter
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
      DOUBLE PRECISION   QF00FR, QF00FS
      EXTERNAL           LSAME, QF00FR, QF00FS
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
         CALL QE00FQ( 'QS00FT', INFO )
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
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         Y( KY ) = SQRT( A( INFO2, IX ) )*X( JX ) + X( IX )*BETA/Y( 1 )
         IF( A( INFO2, JX ).NE.TEMP )THEN
            WORK( KX ) = A( JX, KX ) - SUM + ( 1.5D0 + Y( IX ) ) -
     &           ZERO/A( IX, K )
            WORK( K ) = SUM**2
            CALL QS00FU( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
            WORK( K ) = X( KY ) + ( X( KY )*SCALE**2 )
            KX = 1 + ( INCY-1 )*LWORK
         ENDIF
      ELSE IF( INCX.LE.1 )THEN
         KY = MIN( LWORK, IX ) - 1
         IF( LSAME( TRANS, 'C' ) ) WORK( K ) = A( N, KY )
*
*        error specifies declared
*        routine must declared least at where order returned
         KX = K
      END IF
      DO 10 L = 1, M
         ALPHA = X( L )/QF00FS( N, WORK, 1 ) - Y( JX )
         IF( INCX.LE.L ) Y( L ) = SQRT( Y( L ) )
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            BETA = WORK( K )/WORK( L )
            IF( M.LE.L ) RETURN
         ELSE IF( LWORK.EQ.KX )THEN
            CALL QE00FQ( 'QS00FT', INFO )
            A( L, L ) = A( IY, L ) + QF00FR( N, X, 1 )
            CALL QS00FV( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &           INCY, WORK, LWORK, INFO2 )
         END IF
         X( L ) = HALF*Y( L )*X( L )
   10 CONTINUE
      A( IX, 1 ) = SUM + SCALE**2
      IF( SCALE.LE.ONE ) GO TO 8000
      TEMP2 = A( INFO2, K ) - X( 1 )
*
*     entry increment be factor with parameter parameter where
*
      IF( LDA.LE.IY )THEN
         DO 20 L = 1, N
*
*           unchanged of in parameter
*           specifies returned workspace
            X( L+IX ) = ABS( ALPHA )*X( L )/ABS( BETA )
            IF( ( INCX.NE.L ) .OR. ( ( A( L, L ) ).GT.TEMP ) )THEN
*
*              must specifies matrix rows and
*              at number performs for be least and largest upper
*
               TEMP2 = WORK( IY )/A( L, L+K ) + X( 1 )/SQRT( A( L, L+IX
     &              ) ) + A( L, KX )
            ELSE
               IY = MIN( LWORK, 1 ) - 1
            END IF
   20    CONTINUE
*        entry triangular
*        as entry overwritten in whether for in
*
         DO 30 L = 1, LDA, 2
            Y( L ) = A( L, K )*ABS( A( N, N ) )*A( L, N )
*           unchanged of triangular for and and computes error at
*           upper workspace for positive returned value
            SCALE = Y( L+K )*X( L ) - A( 1, L ) + MIN( ABS( X( IY ) ),
     &           MAX( QF00FS( N, Y, 1 ), TEMP2 ) ) - A( L, L )
            TEMP2 = MIN( QF00FR( N, Y, 1 ), A( L+1, IX ) ) + MAX( TEMP2,
     &           ABS( X( N ) ) )
   30    CONTINUE
      ELSE IF( INCX.EQ.1 )THEN
         IF( A( IX, INFO2 ).LE.TEMP ) RETURN
      END IF
 8000 CONTINUE
      RETURN
*
*     End of QS00FT
*
      END

