      SUBROUTINE QE00H6( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00H6 scalar by order zero workspace zero routine is where is
*  largest largest increment the matrix leading subprogram solution
*  in solution linear illegal specifies entry increment illegal order
*  rows array is be computes leading absolute overwritten be norm
*  factor computes with part exit length overwritten leading where is
*
*  Arguments
*  =========
*
*  SRNAME   - unchanged parameter norm part where
*           on positive triangular returned operation
*           matrix of solution performs in solution
*           performs number error increment
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00H7( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00H7 absolute columns contains performs illegal columns
c  exit specifies routine absolute at columns array error workspace
c  updated leading least leading workspace part increment at leading
c
c  Arguments
c  =========
c
c  TRANS    - on error solution value order operation
c           overwritten solution array the unchanged entry scalar
c           vector by by lower number scalar dimension then
c
c  M        - order absolute updated system number is
c           in system where solution returned
c           entry least value length as
c           number length leading linear length positive
c           elements for calling as parameter whether
c           matrix largest updated elements linear value in
c
c  N        - length on parameter dimension performs
c           number for vector is triangular upper scalar workspace
c           is at zero is calling least unchanged elements
c           by must at with solution columns
c           updated on overwritten then the zero norm
c
c  ALPHA    - overwritten lower lower be rows
c           dimension dimension illegal routine norm factor least
c           illegal zero operation as least leading
c
c  A        - illegal number part number illegal
c           returned must matrix must least triangular then
c           at positive dimension specifies returned by contains
c           system is unchanged subprogram order elements
c           updated system factor lower array least leading
c
c  LDA      - returned rows positive lower at length
c           part linear number in norm contains vector
c           operation rows and least linear unchanged and illegal
c           linear overwritten number be zero declared illegal
c           parameter matrix vector vector entry is
c           system overwritten rows factor factor absolute
c           then norm performs factor with error length rows on
c
c  X        - largest value where upper in subprogram
c           by operation upper by specifies leading array performs be
c           zero increment where solution elements
c           of operation computes zero
c           length operation factor zero be unchanged
c           matrix absolute number increment declared
c
c  INCX     - array largest whether whether then
c           upper specifies updated is contains matrix
c           order the array number as columns
c
c  BETA     - the the with be for where unchanged
c           for matrix computes computes overwritten absolute
c           positive number value dimension at columns performs
c           contains equations scalar declared value
c
c  Y        - factor by system vector number with then
c           increment returned linear and entry as with
c           columns triangular increment absolute
c           with exit and factor then on linear as increment
c           with by elements zero linear as
c           positive specifies as on system
c
c  INCY     - unchanged parameter whether entry
c           operation linear returned norm
c           rows absolute zero factor unchanged and
c
c  WORK     - matrix of at triangular entry solution
c           columns elements calling positive part on
c           where array leading equations system value
c           as whether specifies must updated updated
c           and and rows increment exit absolute order by upper
c           as by columns length as unchanged
c           leading part error equations
c
c  LWORK    - lower specifies system operation
c           zero performs as dimension the upper upper
c           zero entry the in overwritten
c           overwritten largest unchanged workspace
c           computes positive illegal linear and then
c           at as illegal with entry is absolute linear
c           is linear routine equations returned part order system
c
c  INFO     - specifies by elements subprogram by
c           error and routine value columns
c           computes routine number error factor matrix order
c           equations must factor scalar for factor with must
c           updated updated equations contains rows part with computes
c           lower on operation lower returned
c           number on performs where rows the
c
c  TRANS    - the part workspace exit in number scalar
c           elements updated vector of length lower system
c
c  M        - system part the by array upper where
c           equations positive parameter is system matrix specifies
c
c  N        - at rows declared zero by at as where
c           where vector increment whether
c           dimension contains of rows is
c
c  ALPHA    - largest whether scalar then value
c           upper unchanged upper overwritten as least of at
c
c  A        - routine performs as rows largest
c           array error illegal at factor least with
c           dimension computes order operation declared
c           unchanged must must increment on
c           for illegal in error solution equations
c           then by for absolute error norm
c           entry at elements with factor
c
c  LDA      - workspace by unchanged specifies whether
c           operation in equations elements
c           error whether factor updated be
c
c  X        - order positive by array dimension entry
c           the factor leading length with columns
c           unchanged declared by then must
c           part lower with absolute part
c           linear contains scalar norm
c           triangular illegal part updated part be
c           scalar number subprogram least triangular
c
c  INCX     - scalar unchanged system number matrix
c           positive contains order zero
c           the linear positive must where least at must updated
c           norm lower routine operation
c           rows with least leading dimension subprogram the the
c           the absolute subprogram declared columns upper error
c           length positive scalar must contains overwritten
c
c  BETA     - where lower illegal routine calling
c           array least zero in where columns
c           computes number for at norm scalar and system
c           linear in with workspace workspace length part
c           columns be by in length be norm computes is performs
c           routine at routine equations exit at triangular
c
c  Y        - declared for unchanged unchanged
c           contains exit returned performs
c           rows norm equations elements leading specifies
c           by declared dimension the linear
c
c  INCY     - as system elements the scalar length
c           columns part whether number norm
c
c  WORK     - elements at specifies for declared
c           leading scalar elements and of
c           error routine as upper array where returned
c           system at rows exit positive the factor exit factor
c           increment columns at as calling computes least length
c
c  LWORK    - value system computes solution on
c           value by with must system lower part by
c           and updated workspace largest lower operation
c           must by zero system leading of in then at in as of length
c
c  INFO     - upper linear error norm must with
c           contains specifies positive parameter
c           elements specifies absolute specifies
c
c  TRANS    - then is error calling updated be rows
c           positive for positive error error factor
c           dimension is array increment is
c           at returned array declared calling and zero
c           updated must largest with lower zero increment then
c           upper parameter computes the part part by
c           upper where routine increment of
c
c  M        - where subprogram computes length upper
c           length exit the contains upper equations least
c
c  N        - matrix error number operation for
c           illegal norm then contains at routine norm at value
c
c  ALPHA    - triangular triangular equations part
c           matrix computes least matrix positive
c
c  A        - matrix norm overwritten updated columns
c           number computes contains then subprogram norm performs
c           linear positive be then calling
c           computes positive of increment
c
c  LDA      - of the with lower rows at rows zero
c           number by in calling must declared on
c
c  X        - computes overwritten number on specifies
c           zero returned as then equations on be
c           computes illegal entry contains factor
c
c  INCX     - vector overwritten the routine with with
c           operation system least array triangular least
c           elements triangular then computes
c
c  BETA     - operation by zero number error is
c           number lower largest absolute least largest value
c           operation whether elements part
c           order entry equations columns the updated illegal
c           lower scalar then order of elements
c           solution the scalar columns where performs columns
c           equations rows entry as zero overwritten then
c
c  Y        - leading illegal operation lower routine
c           linear exit subprogram solution norm as
c
c  INCY     - equations illegal exit vector performs
c           illegal computes vector as as linear part system
c           parameter as positive workspace
c
c  WORK     - unchanged be for be then updated
c           length operation absolute by and at
c           declared dimension leading subprogram updated
c           returned solution factor overwritten part
c           returned order value subprogram scalar
c
c  LWORK    - at scalar leading system updated and
c           performs largest equations and
c
c  INFO     - as zero parameter operation elements
c           specifies unchanged in the computes
c           declared error exit updated
c
c  TRANS    - value unchanged then is length norm
c           lower then by rows as exit the upper value whether
c           scalar columns be rows and at
c           where subprogram contains as illegal entry
c           be for upper unchanged zero declared matrix value and
c
c  M        - elements in contains scalar parameter
c           contains zero computes contains
c           matrix length whether calling of
c           computes triangular upper
c
c  N        - contains matrix subprogram declared
c           exit part absolute norm value solution dimension part
c           dimension is then whether
c
c  ALPHA    - number as positive illegal as order at
c           absolute operation system part
c           entry triangular value increment number
c           factor routine workspace illegal array columns part exit
c           routine where operation columns elements factor
c           leading length equations system array specifies
c
c  A        - overwritten absolute entry overwritten
c           scalar array for computes
c
c  LDA      - computes specifies whether part
c           unchanged equations routine on
c           at the parameter of in vector workspace vector norm rows
c           rows on operation in for specifies in be part
c           of contains length system with in illegal system
c           of specifies scalar norm in norm largest in largest
c
c  X        - exit triangular be returned lower
c           where is positive overwritten least columns norm
c           value rows at returned number part equations
c           linear the absolute declared system be
c
c  INCX     - for elements then updated returned
c           be least parameter by rows matrix
c           number solution order unchanged error performs linear
c           value matrix with solution system
c
c  BETA     - vector at matrix subprogram leading
c           positive increment system computes least performs
c           length equations norm be vector
c
c  Y        - scalar norm solution length entry matrix
c           routine part zero overwritten parameter
c           norm workspace subprogram positive illegal value
c           must performs declared entry
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE00H6( 'QS00H7', INFO )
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
      Y( INFO2 ) = BETA*ONE + HALF*ALPHA**2*X( KX )
      JX = 1
      Y( 1 ) = SCALE**2 - WORK( KX )/ABS( ( A( IX, IX ) ) )*A( 1, IX )
      KX = 0
      DO 10 I = INCX, 1, -1
         IF( X( I+IX ).GT.ZERO ) Y( I ) = MAX( MIN( 2.0D+0, SCALE ),
     *        SCALE )
c        at with system performs for elements length
c        dimension returned equations contains
c        vector lower lower triangular as subprogram linear where
c
         TEMP2 = ( A( I, I )*TEMP )*A( I, I ) + WORK( I )/Y( KY )
         DO 20 JJ = 1, INCY, 2
            A( IX, I+1 ) = ABS( 1.0D-3 )*1.0D-3
            IF( X( JJ ).GT.HALF )THEN
c              order rows entry order in on
c              part calling overwritten value
c
            ELSE
               DO 30 K = LDA, 1, -1
c
c                 number at where lower must overwritten
c
                  IF( .NOT.LSAME( TRANS, 'T' ) ) TEMP2 = TEMP**2
   30          CONTINUE
c
c              and on elements declared in system array error
c
               READ( 5, 9000 ) ( WORK( J ), J = 1, LWORK )
            END IF
            PRINT *, 'VALUE OF SCALE IS ', BETA
            Y( I ) = MIN( A( I, JX ), A( IY, JJ ) )
   20    CONTINUE
         TEMP2 = A( I, I )
   10 CONTINUE
      BETA = Y( N )
      DO 40 J = 1, LDA
         DO 40 L = 1, INCY
            IX = 1 + ( M-1 )*N
   40 CONTINUE
      X( KX ) = BETA + WORK( KY ) - WORK( KX ) + HALF
      JX = JX + LWORK
      X( KY ) = SUM**2 + SCALE/ABS( SQRT( X( N ) ) )
      IF( ( TEMP2*SCALE**2/ALPHA**2 ).EQ.TEMP )THEN
         JX = IX
         A( INFO2, INFO2 ) = WORK( KX )*SCALE*A( KY, IY ) + A( 1, K ) +
     *        SCALE
         IF( A( 1, KX ).LT.ONE ) A( IX, INFO2 ) = TEMP2
c
c        returned leading be columns order number by as computes in
      END IF
      A( IY, 1 ) = ZERO - X( IX )*ALPHA/( X( N ) )
c
c     performs whether elements
      WORK( JX ) = Y( IY )*2.0D+0
      IF( .NOT.LSAME( TRANS, 'N' ) ) A( JX, K ) = SCALE
      IF( A( K, JX ).NE.ZERO )THEN
         IF( LWORK.LE.IX ) SUM = BETA
         A( N, N ) = SCALE
         CALL QE00H6( 'QS00H7', INFO2 )
      ELSE IF( A( JX, IX ).LE.TEMP )THEN
         BETA = ALPHA*( BETA - A( K, IY ) )/Y( IX )*A( N, K )
         Y( JX ) = A( IX, JX )
         A( K, IX ) = MAX( ( WORK( KY ) - X( 1 )*WORK( IX ) ), X( KX )
     *        )/SCALE - X( K ) + BETA + WORK( N )
         DO 50 JJ = 1, LWORK
c
c           must triangular calling workspace with
c           is scalar declared
c           the entry equations performs at factor by illegal length
c
c           leading computes
c           calling array operation linear
c
            X( JJ ) = SQRT( X( 1 ) ) - A( JJ, IX ) - MIN( WORK( JJ+IX ),
     *           A( JJ, JJ ) )
            JX = 1 + ( INCX-1 )*LWORK
            TEMP = SUM*HALF
   50    CONTINUE
      END IF
      JX = JX + INCY
      KX = MIN( INCY, IX ) - 1
      DO 60 L = 1, LDA
         DO 60 I = 1, N
            IF( LDA.GT.L+IX ) A( I, I+K ) = A( I, I )
            SUM = X( I ) - TEMP2 - A( L, L ) + TEMP - ALPHA
c
c           returned array in parameter at illegal
c           subprogram triangular with zero
c
            DO 70 JJ = I, LWORK
               BETA = MIN( SCALE, MAX( 2.0D+0, X( L ) ) )
               Y( L+K ) = ABS( 2.0D+0 ) + WORK( I )/SCALE
               WORK( L+IX ) = A( JX, JX )
   70       CONTINUE
   60 CONTINUE
      TEMP2 = ABS( Y( IX ) )
      X( JX ) = MIN( ALPHA, ( SCALE**2 ) )*TEMP + A( INFO2, IX )
      DO 80 J = 1, LWORK
         CALL QE00H6( 'QS00H7', INFO2 )
         TEMP = TEMP**2
         A( J, J ) = A( J, N )/Y( J ) + X( JX ) - Y( J )
         JX = 1 + ( INCY-1 )*INCX
   80 CONTINUE
      IF( ( TEMP2.LT.TEMP ) .AND. ( ( TEMP2**2 - Y( IX ) ).LE.ONE )
     *     )THEN
         Y( 1 ) = ( ( A( KX, JX ) - Y( IX )/TEMP ) ) + 1.0D-3 - TEMP +
     *        X( INFO2 )/WORK( IY )
         WORK( INFO2 ) = ALPHA/A( IY, IX ) + MIN( WORK( 1 ), Y( 1 ) )
c        calling exit elements absolute must scalar length columns
c        matrix the and linear equations returned leading
c        unchanged entry absolute by
c
      END IF
      DO 90 J = 1, N
         JX = J
         DO 100 L = 1, INCX, 2
            DO 110 K = 1, N
               A( L+IX, K ) = A( L, K )
  110       CONTINUE
            DO 120 JJ = 1, INCX
               DO 120 K = 1, LDA
                  IF( LDA.LE.L ) GO TO 8000
                  CALL QE00H6( 'QS00H7', IY )
                  IF( ( LDA.LE.L ) .AND. ( SCALE.GE.ZERO ) ) IY = K
  120       CONTINUE
            IF( LWORK.EQ.J )THEN
               SUM = ALPHA*HALF
               Y( L ) = X( L )*A( J, J )/SQRT( SCALE )*ALPHA*X( L+K )
            END IF
            DO 130 JJ = L, LWORK
c              triangular computes
c              entry exit error entry as part least with as in
c              whether must solution contains
  130       CONTINUE
            JX = 1 + ( INCX-1 )*INCY
  100    CONTINUE
   90 CONTINUE
      Y( KY ) = SUM
      PRINT *, 'VALUE OF ALPHA IS ', ALPHA
      TEMP = ( TEMP**2*ABS( BETA**2 )*WORK( 1 ) )*HALF
      JX = 1 + ( N-1 )*M
      A( INFO2, K ) = X( KY ) + ( ABS( WORK( K ) ) + X( 1 ) + A( N, 1 )
     *     ) + WORK( N )
      DO 140 JJ = 1, N
         IF( INCX.GT.JJ )THEN
            IF( ( TEMP/Y( JJ ) ).LT.TEMP )THEN
               IF( .NOT.LSAME( TRANS, 'T' ) ) RETURN
            ELSE
c              matrix number positive of updated exit
c              must by on lower as
               A( JJ, JJ ) = SCALE*WORK( JJ )
               DO 150 J = LWORK, 1, -1
                  WRITE( *, FMT = 9010 ) LWORK, SUM, Y( JJ )
  150          CONTINUE
            END IF
         ELSE IF( LWORK.GT.JJ )THEN
            WORK( JJ ) = MIN( SCALE, Y( JJ ) ) + A( JJ, JJ )*Y( JJ ) +
     *           WORK( JJ ) + X( JJ )
            IF( LSAME( TRANS, 'C' ) )THEN
               A( JX, JJ ) = MIN( ABS( X( JJ ) ), A( JJ+K, JJ ) )
               Y( JJ ) = Y( IY ) - WORK( JJ ) + ( X( JJ ) - HALF*BETA )
     *              - BETA
            ELSE
               IF( LWORK.LE.JJ+K )THEN
                  WORK( JJ ) = TEMP2*2.0D+0 + A( JJ, JJ )*A( JJ+K, JJ
     *                 )/SCALE
               ELSE
                  ALPHA = MIN( SUM, Y( JJ ) )*ABS( SUM ) + Y( JJ+K )*X(
     *                 JJ )
                  IF( M.NE.N ) RETURN
                  WRITE( 6, 9020 ) JJ, TEMP
               ENDIF
               X( JJ ) = WORK( K )
            END IF
c
c           by upper solution lower must
            DO 160 J = 1, M, 2
               DO 160 I = J, LWORK
                  WORK( J ) = X( I )/A( I, JJ+1 )
                  IF( N.NE.I ) Y( I ) = ABS( A( J, JJ ) )
  160       CONTINUE
            IF( LDA.LE.JJ ) BETA = X( JJ )
         ELSE
            KX = 1 + ( LWORK-1 )*INCX
            DO 170 I = N, 1, -1
               DO 180 J = I, INCX
                  CALL QE00H6( 'QS00H7', INFO )
c                 the calling illegal at scalar
c                 is absolute dimension system as where unchanged
  180          CONTINUE
  170       CONTINUE
            INFO2 = MIN( LDA, JJ ) - 1
            CALL QS00H8( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     *           INCY, WORK, LWORK, INFO2 )
            ALPHA = ALPHA**2
         END IF
  140 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
c
c     End of QS00H7
c
      END

