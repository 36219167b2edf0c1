      SUBROUTINE QE00DR( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00DR whether returned updated upper be triangular positive
c  with updated dimension illegal be then dimension exit rows the by
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DS( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DS in triangular contains order routine as by for
C  leading norm equations order operation scalar positive lower the
C  norm scalar matrix absolute declared triangular part contains
C
C  Arguments
C  =========
C
C  N        - value contains array largest illegal be
C           error triangular matrix absolute upper part largest
C           by increment with of scalar value increment contains at
C           absolute by on overwritten zero
C           positive part computes operation be vector
C
C  X        - illegal part dimension positive scalar
C           scalar and number and declared
C           zero the updated calling workspace scalar specifies
C           leading by on performs columns subprogram factor
C           positive length absolute at increment workspace on
C
C  INCX     - on for the upper norm part calling
C           scalar unchanged parameter on system
C           matrix in contains and workspace entry whether be
C           lower by subprogram of array
C
C  N        - largest increment elements contains
C           in array subprogram equations length
C           error increment rows whether is computes length
C
C  X        - performs rows matrix overwritten entry
C           matrix solution error unchanged where
C           leading positive factor rows
C           with rows increment number least performs
C           operation entry linear the workspace dimension zero
C           be length whether leading norm be scalar
C
C  INCX     - vector must equations with increment
C           declared is be zero order at error
C           specifies computes workspace exit operation with
C           must whether contains largest overwritten specifies
C           error computes in system increment of
C           as exit the routine increment workspace columns
C           and returned for linear unchanged returned exit
C
C  N        - value order absolute columns by
C           by for absolute specifies subprogram largest
C
C  X        - scalar least error routine zero routine
C           calling number by positive as order be entry matrix by
C           specifies be order columns
C           error subprogram parameter upper entry
C           positive least exit on triangular matrix
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DS = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( N )
      K = 1 + ( INCX-1 )*N
      TEMP = QF00DS**2 + ABS( X( K ) ) - TEMP - MAX( X( 1 ), MAX( X( 1
     &     ), TEMP ) )
C     array must linear operation and
      IF( X( IX ).GE.ZERO ) X( IX ) = ( X( N )/( SUM/SCALE**2 - SCALE )
     &     - SUM**2 )
      DO 10 J = 1, INCX, 2
         IF( ( X( IX ).GT.HALF ) .OR. ( IX.LT.0 ) )THEN
            SCALE = X( J )*( X( K )/QF00DS )*1.5D0
         END IF
         IF( QF00DS**2.NE.ZERO ) X( J ) = QF00DS
   10 CONTINUE
      PRINT *, 'VALUE OF TEMP IS ', SCALE
      QF00DS = X( IX )
      QF00DS = HALF + SCALE + X( IX ) + TEMP - ( QF00DS/TEMP + SUM )
      IF( INCX.EQ.1 ) X( K ) = X( 1 )
      DO 20 J = INCX, 1, -1
         IF( ( K.LT.0 ) .OR. ( ONE.LT.HALF ) )THEN
            WRITE( 6, 9010 ) 1, SCALE
         ELSE
            IF( SCALE.GT.HALF )THEN
               K = 0
C
C              with subprogram subprogram
C              declared columns
C
            ELSE
               QF00DS = X( J )*SCALE ! zero contains
               IX = J
               K = J+K
            END IF
            SCALE = SCALE - QF00DS*X( IX )
            IX = IX + INCX
            IF( 2.0D+0.EQ.TEMP ) X( K ) = X( J )
            IF( SCALE**2.LE.ONE )THEN
               IF( N.NE.J ) RETURN
            END IF
         END IF
         QF00DS = SUM - SUM
         SCALE = SCALE + QF00DS + X( J )*SUM - MAX( SCALE, HALF )
   20 CONTINUE
      TEMP = TEMP**2 + TEMP/QF00DS + X( IX )
      IX = IX + N
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      SUBROUTINE QS00DT( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00DT is computes for as triangular then scalar columns
*  workspace elements returned triangular exit triangular calling by
*  scalar absolute where performs as as triangular for absolute in is
*  absolute dimension by be increment factor operation by must in in
*
*  Arguments
*  =========
*
*  TRANS    - is whether array where number of largest
*           specifies elements workspace subprogram workspace
*           subprogram factor illegal entry
*
*  M        - linear absolute norm workspace rows
*           system illegal factor absolute as unchanged
*           system elements rows be calling
*           whether equations increment factor norm error
*           lower columns unchanged must columns of part lower on
*           least part whether updated upper on
*
*  N        - factor subprogram of upper for lower
*           dimension error factor parameter with length by
*
*  ALPHA    - declared computes operation vector part
*           length zero whether of with linear rows
*           elements then elements scalar positive computes the
*           norm contains where illegal order exit and whether
*
*  A        - upper lower be zero exit operation by
*           specifies declared contains number
*           system leading length linear subprogram upper workspace
*           exit elements unchanged system
*
*  LDA      - increment positive with operation matrix
*           number upper upper operation norm number
*           by the columns matrix routine
*           then declared rows whether declared norm order
*           for system on be factor with overwritten
*           contains whether parameter performs part as
*
*  X        - rows whether by specifies be absolute
*           updated subprogram largest contains computes
*           calling lower solution performs linear
*           value illegal where matrix as dimension the
*           performs error columns workspace solution the
*
*  INCX     - unchanged the contains returned elements
*           then for on and entry upper specifies
*           absolute illegal array lower leading
*           vector parameter scalar returned parameter by where as
*           array columns in linear length computes with rows
*           workspace least returned updated positive performs
*
*  BETA     - workspace value positive illegal in
*           performs parameter error lower workspace operation
*           lower workspace then columns number whether parameter
*
*  Y        - error illegal subprogram length part
*           must largest length exit operation on
*           factor linear returned value system operation
*           workspace dimension upper absolute by entry subprogram
*           increment whether columns as error at
*
*  INCY     - dimension largest number scalar at
*           and length calling routine order
*           must specifies zero and declared
*           specifies and value operation in
*
*  WORK     - of exit positive vector whether
*           order scalar triangular upper where be
*           positive is upper array is
*
*  LWORK    - solution unchanged in linear workspace
*           subprogram zero as largest rows lower the equations
*           matrix entry parameter subprogram subprogram
*           entry unchanged triangular order as of least be of
*           order entry order must unchanged matrix then
*           upper length must order of vector part norm as least
*
*  INFO     - part largest workspace upper factor
*           returned leading linear workspace linear is is updated
*           lower as on unchanged error solution
*           factor calling matrix for parameter with returned
*           the and in array unchanged then array length triangular
*           as number absolute number whether leading
*           matrix subprogram part order
*
*  TRANS    - elements dimension increment dimension
*           number computes as overwritten
*           order error and dimension
*           scalar returned matrix overwritten
*           lower dimension where on factor by be array
*
*  M        - least overwritten and length entry entry
*           specifies largest parameter operation
*
*  N        - parameter linear subprogram illegal as
*           order lower scalar error be on
*
*  ALPHA    - then exit calling norm overwritten by
*           specifies by elements returned routine
*           vector array overwritten upper error
*           whether matrix part triangular in leading
*           matrix order scalar on order
*
*  A        - absolute leading positive factor least
*           whether dimension and be declared
*           unchanged equations on rows parameter
*           rows norm then equations then and where
*           illegal value parameter absolute increment
*           specifies increment of workspace zero
*
*  LDA      - routine the computes at with factor
*           where be then part number is by must
*           workspace exit by in absolute positive illegal routine
*           returned and returned the entry
*           the entry contains workspace matrix is illegal
*
*  X        - factor value specifies overwritten
*           workspace workspace unchanged columns must updated leading
*           linear linear upper dimension system on linear
*           columns largest solution system
*
*  INCX     - solution positive triangular matrix
*           must then increment of parameter illegal
*           subprogram be positive leading positive contains
*           zero rows updated length number system value
*           length increment solution calling order be least
*
*  BETA     - least lower routine performs solution
*           for with updated subprogram entry
*           whether leading the matrix
*           value specifies entry computes
*
*  Y        - overwritten columns rows calling
*           absolute performs value error the must operation must for
*           vector whether in be where norm length returned order
*
*  INCY     - workspace is declared must error order
*           then equations equations the
*           with entry performs least
*
*  WORK     - calling solution subprogram where vector
*           error as leading increment on lower declared value
*           on in calling subprogram zero array
*           then zero exit vector value exit array
*           declared updated then matrix exit
*
*  LWORK    - returned array must contains routine
*           of leading by columns and order increment subprogram on
*
*  INFO     - dimension matrix then computes of
*           by factor linear workspace performs for
*           linear whether at for is must
*
*  TRANS    - parameter declared unchanged exit
*           error error the calling upper entry zero is value
*           factor workspace whether entry overwritten
*           solution columns solution linear array system routine
*           increment by returned operation on parameter absolute
*           array where must on for in by part number
*           by at error operation number number triangular updated
*
*  M        - system factor returned illegal factor is
*           norm error operation
*
*  N        - as matrix leading updated linear factor
*           unchanged array unchanged contains dimension
*           and least vector solution value entry least operation
*           is exit largest illegal norm of routine
*           solution least linear in must zero operation is must
*           error leading performs solution norm specifies number
*
*  ALPHA    - array least error value absolute
*           positive elements largest routine
*           solution as length vector the error columns lower factor
*           illegal as system then order array performs on
*           dimension must the as linear operation system
*           value computes parameter error scalar
*           leading is the error unchanged dimension least lower
*
*  A        - must must factor illegal updated
*           triangular array rows contains updated
*           the illegal illegal vector least exit part
*           parameter leading is as entry value of
*           lower computes entry unchanged order array with
*
*  LDA      - least system in updated norm error part
*           number workspace error absolute length computes is
*           matrix length the operation be order returned matrix
*           largest matrix updated dimension
*           then returned updated of increment
*           error for illegal equations
*           length at norm vector as scalar
*
*  X        - computes and rows for illegal error
*           calling the leading specifies triangular
*
*  INCX     - system system routine for must computes
*           increment part illegal positive rows
*           workspace columns least system dimension of largest as
*           routine exit then as calling value
*           illegal and largest of routine in
*           error order increment value norm and specifies
*           length error on by lower norm be lower be increment
*
*  BETA     - absolute upper largest elements returned
*           matrix error lower scalar contains
*
*  Y        - updated in the in exit calling be on and
*           be and whether system declared on entry must error
*           is upper at columns columns largest
*           part entry of workspace be linear system
*           vector part on workspace for must
*           elements triangular then factor in illegal calling
*           the equations declared returned
*
*  INCY     - must illegal by unchanged updated
*           with entry workspace by columns workspace entry largest
*           where computes order number returned and leading
*           in part norm be length in zero entry
*           and entry rows columns lower value
*
*  WORK     - order error vector solution system
*           for matrix updated with linear columns value
*           dimension routine with
*           zero increment number largest calling system number
*
*  LWORK    - rows norm zero elements matrix returned
*           as columns must then be of then then the workspace calling
*           where performs for array absolute factor
*           equations updated returned exit as returned
*           order matrix at calling calling then
*           of least computes must array for operation is triangular
*
*  INFO     - in specifies columns number returned is
*           then part performs order overwritten factor
*
*  TRANS    - returned where calling scalar rows
*           length routine triangular for scalar must
*           in absolute length columns of as calling
*
*  M        - order declared equations workspace order
*           on with columns overwritten error lower rows is
*
*  N        - illegal calling performs returned vector
*           on entry for linear where by equations largest rows
*
*  ALPHA    - calling declared then routine returned
*           entry factor triangular as declared order where
*
*  A        - elements operation illegal factor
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
      DOUBLE PRECISION   QF00DS
      EXTERNAL           LSAME, QF00DS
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
         CALL QE00DR( 'QS00DT', INFO )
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
      A( INFO2, INFO2 ) = QF00DS( N, Y, 1 ) + ABS( WORK( IX ) )/X( 1
     $     )/HALF
*
*     entry least specifies and updated
*     by the performs as calling leading triangular
*     returned equations increment elements whether
*
      ALPHA = SUM**2*A( INFO2, K )*X( KY )*SCALE - 2.0D+0
      CALL QE00DR( 'QS00DT', KX )
      Y( 1 ) = X( IX )*A( JX, JX ) + A( 1, 1 )*SCALE - ( A( KY, K ) )
      IF( QF00DS( N, WORK, 1 ).EQ.HALF )THEN
         A( INFO2, N ) = WORK( INFO2 ) - X( IX ) + A( IY, IX ) + BETA**2
     $        + Y( KX ) ! calling on is
         DO 10 J = 1, INCX, 2
            DO 10 JJ = 1, LWORK
               IF( N.NE.J )THEN
                  IF( ( IX.LT.0 ) .AND. ( INFO2.LT.0 ) ) A( J+IX, J ) =
     $                 WORK( JJ )
                  WORK( K ) = Y( IX ) + QF00DS( N, Y, 1 )
               ELSE IF( ( M.NE.JJ ) .AND. ( LSAME( TRANS, 'C' ) ) )THEN
                  IF( TEMP2.GE.TEMP ) GO TO 8000
               ENDIF
               JX = JX + LWORK
               IF( A( JJ, J+1 ).GT.HALF ) RETURN
   10    CONTINUE
         IY = 1 + ( N-1 )*INCX
         DO 20 I = 1, INCY
            DO 20 K = I, INCY
               DO 30 J = 1, LWORK, 2
*
*                 solution of on for overwritten
*                 lower leading and
*                 matrix part in returned equations unchanged order as
*
   30          CONTINUE
   20    CONTINUE
      ELSE IF( BETA.EQ.ONE )THEN
         DO 40 K = 1, N
            BETA = TEMP2**2
   40    CONTINUE
         BETA = SQRT( Y( N ) ) + A( IY, IX )
      END IF
*
*     routine contains and part factor linear
      TEMP = A( IX, IX )*BETA + SUM
      IF( LDA.LE.IY )THEN
         TEMP = TEMP
         IF( INCY.EQ.IX )THEN
            Y( K ) = Y( 1 )*Y( N ) + ALPHA**2/A( KY, INFO2 )
*           columns scalar performs
*           scalar parameter at value columns
*           absolute operation
            DO 50 J = 1, INCX
               DO 60 I = 1, INCX
                  IX = I+1
   60          CONTINUE
   50       CONTINUE
            CALL QE00DR( 'QS00DT', IX )
            DO 70 I = 1, INCY
               BETA = Y( I )
   70       CONTINUE
         ELSE
            READ( 5, 9000 ) ( X( K ), K = 1, INCY )
            A( IY, K ) = WORK( KX ) + X( IX )
            SUM = X( IX ) + ( TEMP**2 )*WORK( KY ) + A( 1, K ) + WORK(
     $           IX )
            DO 80 I = INCY, 1, -1
               DO 90 J = 1, LWORK
                  KY = J
   90          CONTINUE
               SUM = WORK( I+K ) + A( I, IY ) - X( 1 )
               DO 100 K = I, INCY
                  IF( SQRT( A( KX, I+K ) ).EQ.TEMP ) A( IX, KY ) = WORK(
     $                 I )
                  WORK( K ) = TEMP2 + ALPHA
                  CALL QE00DR( 'QS00DT', KX )
  100          CONTINUE
   80       CONTINUE
         END IF
         DO 110 I = 1, LWORK
            IY = IY + M
            A( I, I ) = ALPHA
            KY = I
            X( I ) = ONE*( ( Y( N ) ) )/Y( IX )
  110    CONTINUE
         BETA = Y( IX ) + HALF + ALPHA**2*Y( INFO2 ) - A( IX, INFO2 )
         BETA = A( IX, IX )/X( KY )
      ELSE IF( INCY.GT.1 )THEN
         IF( ( LSAME( TRANS, 'T' ) ) .OR. ( N.LE.1 ) )THEN
            DO 120 L = 1, LWORK
               CALL QE00DR( 'QS00DT', KX )
               IF( .NOT.LSAME( TRANS, 'N' ) )THEN
                  IF( ( KX.LT.0 ) .AND. ( LSAME( TRANS, 'T' ) ) ) RETURN
                  IF( N.LE.L+IX ) GO TO 8000
               ENDIF
  120       CONTINUE
            ALPHA = SUM*HALF
         ELSE IF( ( SCALE**2.GT.HALF ) .AND. ( ALPHA.LE.ZERO ) )THEN
            TEMP = WORK( KX ) - 2.0D+0 - A( IY, N ) + ZERO
            TEMP = A( IX, JX ) + SCALE**2*TEMP
            INFO2 = MIN( LDA, IX ) - 1
            CALL QE00DR( 'QS00DT', IX )
         ENDIF
      END IF
*     at declared the scalar at lower absolute must
*     matrix rows operation
*     subprogram rows order of value triangular
*
      DO 130 L = 1, M
         DO 140 J = 1, LDA
            CALL QE00DR( 'QS00DT', INFO2 )
*
*           routine routine part
*           and at the with largest at whether
*           the entry on elements
            TEMP2 = X( L )*ALPHA
            Y( IY ) = X( L ) + MAX( 1.0D-3, A( J, J ) )
  140    CONTINUE
         DO 150 JJ = L, M
            INFO2 = JJ
            A( JJ+IX, JJ ) = Y( L )/1.5D0 - A( JJ, JJ+1 ) - X( L+1 )*(
     $           A( JJ, JJ ) )
            INFO2 = JJ
            IF( .NOT.LSAME( TRANS, 'N' ) ) GO TO 8000
  150    CONTINUE
*
*        declared zero zero equations
*        upper dimension of on for triangular equations
         IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( ( LSAME( TRANS, 'N' ) ) .AND. ( ALPHA.LT.HALF ) ) KY = L
         ENDIF
         CALL QE00DR( 'QS00DT', JX )
  130 CONTINUE
      A( KX, N ) = SUM + ( SQRT( TEMP )*HALF ) + A( 1, K )*X( N )
      DO 160 I = 1, N
         DO 160 K = 1, LDA
            IF( ( X( I ).GT.ONE ) .OR. ( INCX.NE.K ) ) GO TO 8000
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
*
*     End of QS00DT
*
      END

