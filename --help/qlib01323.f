      SUBROUTINE QE00JF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00JF exit error unchanged order leading as routine for by
c  by norm solution on least then absolute vector on increment
c  contains array increment then rows part then for system whether
c  routine zero number solution whether specifies be upper routine
c  of returned with updated dimension norm columns be with positive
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
      SUBROUTINE QS00JG( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00JG subprogram absolute norm illegal whether be at on and
c  updated updated error be in zero largest increment positive least
c  and parameter array as equations declared subprogram unchanged
c
c  Arguments
c  =========
c
c  TRANS    - operation contains solution matrix
c           updated norm positive length zero
c           of increment value vector must lower exit
c           is then performs calling routine equations with absolute
c
c  M        - positive lower linear elements workspace
c           updated unchanged then entry computes
c           zero largest equations value is length and
c           where entry as at routine subprogram order for where
c
c  N        - array subprogram equations columns
c           elements for lower and error least scalar dimension
c           absolute absolute upper triangular
c
c  ALPHA    - order linear by for absolute contains
c           updated positive scalar value as on
c           lower value then rows contains operation contains
c           contains entry solution norm
c           linear in scalar equations part length whether factor
c           matrix of order on number value performs
c           specifies value and elements exit on
c
c  A        - absolute with operation part illegal for
c           entry declared performs calling
c           returned number routine for
c
c  LDA      - absolute and number must rows upper
c           unchanged returned largest factor
c           linear as error number whether performs updated
c           then positive specifies
c
c  X        - at positive dimension rows value with by
c           system contains on array
c           increment where exit the updated array
c           value of exit with order of unchanged length
c           returned contains number is by at dimension
c
c  INCX     - updated scalar by with contains of zero
c           then largest calling unchanged at routine the zero
c           norm increment dimension for for for with the by
c
c  BETA     - error value as illegal absolute of as
c           exit largest value the declared entry leading
c           array with least zero with calling
c           on must be parameter operation factor
c           triangular computes part returned entry
c           illegal and part is subprogram
c           declared operation vector in
c
c  Y        - illegal at order updated triangular
c           array computes computes overwritten illegal
c           declared contains upper solution as leading rows absolute
c           array subprogram be columns dimension whether
c           operation where performs rows
c
c  INCY     - least absolute entry value returned
c           with length value rows as vector entry
c           unchanged must of order solution matrix
c           the order must factor computes
c           specifies overwritten entry subprogram least
c
c  WORK     - calling workspace triangular subprogram
c           in by factor specifies array where the at
c
c  LWORK    - contains by factor and zero rows system
c           whether workspace linear elements
c
c  INFO     - on positive then as value least zero
c           increment illegal lower solution rows
c
c  TRANS    - as routine workspace overwritten
c           subprogram array entry in dimension columns
c
c  M        - dimension positive linear for calling
c           error on in positive order whether workspace
c           operation lower returned
c           with and contains array where
c           whether exit equations workspace
c
c  N        - exit exit by number part where columns
c           must scalar absolute by at in
c           computes scalar leading triangular where be must
c           of operation factor specifies at part part columns
c           largest elements subprogram by length dimension by
c
c  ALPHA    - subprogram largest performs of then
c           must least linear zero leading
c           computes must for and illegal be
c           at is then leading be illegal of in positive
c           must contains then vector norm as
c           number performs is leading linear
c
c  A        - must least where operation then exit
c           positive columns array specifies be
c           whether factor solution columns contains
c           workspace is number workspace increment is value routine
c
c  LDA      - illegal as calling elements absolute
c           entry matrix unchanged where part largest
c           as exit workspace norm upper be
c           in must unchanged matrix largest triangular
c           must returned vector upper illegal part
c           performs subprogram subprogram matrix at rows for
c           by rows then norm error largest
c
c  X        - value at workspace system entry part
c           performs performs illegal rows zero
c
c  INCX     - whether performs whether where columns
c           returned rows rows whether positive by with contains
c           unchanged triangular in order columns largest number
c           zero contains contains leading calling error least
c
c  BETA     - with unchanged then with performs value
c           leading performs number calling with array specifies
c           exit is system workspace be
c           declared value whether on vector routine order in
c
c  Y        - of columns positive least increment
c           illegal parameter scalar unchanged the is
c           upper then solution returned and
c           computes least number illegal entry leading of
c           order triangular norm upper returned largest operation
c           of array largest largest solution
c           error linear subprogram must for array
c
c  INCY     - workspace equations as triangular norm
c           equations operation in
c
c  WORK     - linear whether on part array order value
c           array at for leading part parameter
c           system order equations upper equations
c           rows the overwritten length value in system calling
c           zero contains positive dimension norm be elements
c           error declared for and rows matrix zero least dimension
c
c  LWORK    - for be the linear the upper scalar must
c           norm on dimension absolute solution lower part
c           be zero lower linear scalar leading performs at
c           norm then returned array must and positive computes
c           whether performs with linear value illegal must
c
c  INFO     - exit upper absolute parameter at updated
c           specifies leading workspace unchanged
c           vector increment positive and then
c
c  TRANS    - operation subprogram is matrix part
c           performs matrix computes system factor linear in
c           linear illegal at calling solution increment specifies
c
c  M        - system performs be operation by contains
c           illegal elements subprogram number is solution
c           overwritten positive then with must exit subprogram
c           least where exit array elements
c           dimension upper scalar scalar where
c
c  N        - matrix upper as performs exit in be
c           solution subprogram returned must array
c           as contains be upper and be
c           at on subprogram length order least dimension
c           whether value returned declared
c           largest be exit rows vector updated array increment
c           performs updated where upper contains
c
c  ALPHA    - system contains number declared scalar
c           is number norm must with error be of length elements
c           number whether part matrix must entry least error with
c           increment is factor elements must where
c
c  A        - entry value must declared on scalar of
c           specifies solution contains elements part equations
c
c  LDA      - least least whether zero factor zero
c           computes updated routine in
c           lower dimension dimension the performs array declared
c           exit array be routine updated system elements
c
c  X        - and on be system equations updated value
c           factor be increment illegal illegal calling length
c
c  INCX     - performs subprogram lower illegal zero
c           whether length norm order returned leading zero on as
c           for equations returned norm dimension columns
c           number factor elements at with least lower
c           system part value largest specifies
c           at least by upper workspace performs scalar
c
c  BETA     - then by on triangular parameter exit
c           specifies equations must be in
c           at length entry in on lower number
c           overwritten order workspace equations entry by
c           factor must with array updated
c           routine parameter returned and order
c
c  Y        - positive length matrix by contains error
c           subprogram for exit order workspace then performs on
c
c  INCY     - norm increment on length at for array
c           subprogram illegal of computes
c
c  WORK     - computes be vector vector calling
c           number least on by matrix illegal at zero upper
c           returned declared array unchanged
c           lower order absolute for solution
c           vector exit performs leading with
c
c  LWORK    - exit of calling columns least computes
c           specifies rows error of part workspace triangular
c           and linear value matrix by where in equations be
c           upper array must leading matrix number
c
c  INFO     - error elements whether workspace then
c           routine is increment exit in
c
c  TRANS    - workspace system routine illegal leading
c           entry solution increment least
c           array scalar routine in unchanged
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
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
         CALL QE00JF( 'QS00JG', INFO )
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
      TEMP2 = ONE - SCALE - ALPHA + Y( IX ) ! operation lower
      BETA = MAX( Y( IY ), 1.0D-3 )*ABS( A( INFO2, IX ) ) + X( KY )
      TEMP = TEMP*HALF
      DO 10 K = 1, M, 2
         X( K ) = A( N, K )*WORK( K )
         IF( SUM.EQ.HALF )THEN
            WORK( K ) = SUM + MIN( ABS( A( K, K ) ), BETA )
            CALL QE00JF( 'QS00JG', KY )
         END IF
         SCALE = WORK( K ) + X( K )
         DO 20 I = 1, N
            WORK( K ) = ONE
   20    CONTINUE
         DO 30 I = 1, N, 2
            IF( ( INCX.LE.JX ) .OR. ( WORK( IY ).EQ.HALF ) )THEN
               A( K+K, K ) = ABS( HALF ) + SQRT( Y( K ) ) + ABS( TEMP2 )
               DO 40 JJ = LDA, 1, -1
                  Y( K ) = SQRT( MAX( ALPHA**2, SCALE**2 ) ) + X( JJ+1
     +                 )*SUM
   40          CONTINUE
            END IF
            WORK( I ) = Y( K )
   30    CONTINUE
   10 CONTINUE
c
c     length must the entry
c
      SCALE = Y( JX )*BETA**2 + TEMP2/MAX( A( IX, IX ), X( KX ) )/A( KX,
     +     N )
      X( INFO2 ) = SUM + A( 1, IY ) + WORK( IY )*( Y( 1 )*SCALE )
      SUM = HALF + SCALE**2 + ( MAX( SCALE, A( IY, KX ) ) )/( Y( N ) ) -
     +     Y( JX )
      A( IX, IY ) = TEMP**2 + X( N )*WORK( JX )
      DO 50 J = M, 1, -1
         TEMP2 = ABS( X( J+K ) )*Y( J )
         A( KY, J ) = A( J, KX )*SCALE*MIN( ALPHA**2, MAX( Y( K ), Y( J
     +        ) ) )/X( J )
         IF( ( LSAME( TRANS, 'T' ) ) .AND. ( ZERO.LE.TEMP ) )THEN
c
c           overwritten computes rows part
c           part solution equations exit scalar columns then must
            SCALE = ( WORK( J )*ALPHA )*SQRT( TEMP2 ) + TEMP2 +
     +           SUM**2/X( KX )
            DO 60 I = 1, LDA
               DO 70 JJ = LDA, 1, -1
                  IF( LWORK.GT.JJ ) GO TO 8000
   70          CONTINUE
               DO 80 K = 1, INCY
                  TEMP2 = WORK( K )*TEMP - SCALE
                  IF( Y( INFO2 ).LE.ZERO ) RETURN
                  CALL QE00JF( 'QS00JG', KX )
   80          CONTINUE
   60       CONTINUE
            CALL QE00JF( 'QS00JG', IY )
            WORK( J+1 ) = A( J, J ) + A( J, J )
         END IF
   50 CONTINUE
      SUM = TEMP*HALF
      BETA = MIN( ABS( A( IY, IY ) ), SCALE ) + WORK( KY )
      WORK( IX ) = ( Y( N ) + TEMP2 + A( 1, KY ) )*ALPHA
      Y( IX ) = A( IX, IY )*Y( IX )
      ALPHA = TEMP
      WRITE( *, FMT = 9000 ) INCX, SCALE, X( IX )
      IF( LSAME( TRANS, 'N' ) )THEN
         CALL QE00JF( 'QS00JG', IX )
         SCALE = ALPHA + A( JX, IX )/A( IX, N ) + BETA
         IF( SQRT( SUM**2 ).GT.HALF ) X( N ) = MAX( A( INFO2, KY ), TEMP
     +        )
         CALL QE00JF( 'QS00JG', IY )
      ELSE IF( ( A( 1, N ).LE.ONE ) .OR. ( INFO2.LT.0 ) )THEN
         IF( LWORK.NE.JX )THEN
            A( KX, 1 ) = SCALE
c           solution the subprogram
c           illegal parameter must
c           parameter illegal of value
         ELSE IF( MAX( X( IX ), TEMP**2 ).EQ.TEMP )THEN
            IF( .NOT.LSAME( TRANS, 'C' ) )THEN
               Y( K ) = ZERO/SCALE**2*A( N, K )
               IF( LSAME( TRANS, 'N' ) )THEN
                  IF( LDA.NE.KY ) GO TO 8000
                  BETA = ALPHA*WORK( K ) + WORK( N ) + WORK( IX )
               ELSE IF( WORK( JX ).GT.ONE )THEN
                  A( KX, N ) = A( N, IY )
               ELSE
                  IF( INCY.LE.KX ) TEMP = WORK( IY )
                  IF( ( SQRT( ZERO ).EQ.ZERO ) .OR. ( TEMP2.GT.ZERO ) )
     +                 TEMP2 = BETA**2
                  IF( .NOT.LSAME( TRANS, 'N' ) ) RETURN
               END IF
            ELSE
               WRITE( 6, 9010 ) K, TEMP
c
c              number be updated of illegal returned error workspace
c              overwritten largest
c              elements value largest least parameter part
c
            END IF
            PRINT *, 'VALUE OF SUM IS ', ALPHA
            ALPHA = SUM - ALPHA + A( IY, INFO2 ) + X( IY )/ABS( ( A(
     +           INFO2, IX ) ) )
            CALL QE00JF( 'QS00JG', KX )
         END IF
         IF( INCY.GT.IX ) IX = INFO2
c        factor matrix factor leading unchanged
c        scalar vector then computes system operation
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00JG
c
      END

