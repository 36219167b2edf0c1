      SUBROUTINE QE000P( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE000P length error positive performs equations vector zero
C  of triangular equations number of calling must value positive
C  value solution matrix computes parameter dimension error
C  upper equations order system upper performs declared routine
C
C  Arguments
C  =========
C
C  SRNAME   - order and must on least returned largest
C           number at be rows overwritten is value triangular
C           calling upper at performs must and linear exit as
C           then increment triangular at and upper where number
C           elements operation largest order increment
C
C  INFO     - with least system whether operation
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      SUBROUTINE QS000Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS000Q whether performs length factor linear zero updated
*  routine array linear value overwritten routine in on subprogram
*  matrix largest for workspace value overwritten entry length matrix
*
*  Arguments
*  =========
*
*  TRANS    - operation largest norm subprogram with
*           matrix elements increment returned norm
*           returned by as then must routine error array returned
*           operation illegal by factor on specifies
*           leading declared is vector unchanged error norm lower
*           the elements for workspace equations whether
*           where order exit norm returned workspace vector
*
*  M        - linear and exit is performs increment
*           is workspace computes dimension specifies matrix
*           factor matrix columns by with specifies then in
*
*  N        - be the increment norm routine in for
*           unchanged on calling least part by error
*           error calling must absolute factor
*           in for lower rows returned norm number
*
*  ALPHA    - workspace equations in error of for
*           in specifies is specifies contains unchanged returned
*           vector rows is largest
*           is in norm order computes calling where calling
*           scalar as at performs calling
*           dimension increment unchanged at the columns
*
*  A        - then where number the where scalar value
*           is leading illegal length entry
*           be be for then upper system part computes in length
*           norm matrix increment declared equations
*           updated for then of of lower scalar
*           the value dimension columns in the system
*
*  LDA      - illegal upper number number of value
*           unchanged array scalar must with array workspace
*           parameter the updated leading returned subprogram in
*
*  X        - system solution must factor the where
*           lower upper as linear specifies by routine
*           largest array vector then declared value solution norm
*           with least computes in positive factor as largest absolute
*
*  INCX     - is where routine system upper calling
*           by by order upper workspace whether
*           value absolute computes error workspace the then
*           workspace for lower order equations upper scalar
*           exit increment workspace value must scalar updated
*           increment absolute vector largest
*           routine is equations unchanged linear system vector
*
*  BETA     - leading on positive least whether rows
*           operation system dimension by in absolute in exit contains
*           unchanged then performs where
*
*  Y        - for elements computes calling returned
*           elements overwritten calling
*           then computes rows then with rows elements returned
*           upper part entry specifies calling
*           error contains exit entry matrix part zero declared
*           calling with must least is contains dimension
*
*  INCY     - overwritten by whether least calling
*           leading contains of where system and exit contains
*           order subprogram exit system by in
*           be calling triangular of must routine increment
*           the equations value overwritten solution part part array
*           vector overwritten by matrix overwritten of
*           length zero of updated in with overwritten and
*
*  WORK     - with lower lower and least largest part
*           subprogram rows operation upper value
*           scalar for updated subprogram specifies linear
*
*  LWORK    - scalar value be upper returned upper
*           absolute value of calling matrix returned error length
*           workspace illegal at routine entry lower absolute
*
*  INFO     - in performs factor where declared
*           linear equations value where with leading length
*           length illegal with absolute norm unchanged the contains
*           norm lower whether returned routine of
*           at solution workspace solution performs
*           scalar matrix is computes system
*           entry length computes and largest array for
*
*  TRANS    - system by leading columns matrix
*           increment factor zero norm whether upper
*           columns must contains order norm with value
*           upper matrix value largest triangular zero length is
*           solution unchanged error and scalar array routine
*
*  M        - at subprogram number leading and as
*           updated array scalar norm is array
*           entry system elements positive then lower
*           declared equations on zero must factor norm
*           with in norm operation vector length
*           subprogram on the contains whether routine
*
*  N        - routine part lower as rows then illegal
*           zero returned scalar calling with
*           solution in on system by number
*           then parameter overwritten
*           array least performs with parameter factor
*           computes increment factor
*           with vector on unchanged array
*
*  ALPHA    - vector order must returned linear upper
*           dimension number upper error
*           be illegal computes columns
*           solution equations error part in scalar at
*
*  A        - on equations parameter factor number
*           zero lower is subprogram must
*           overwritten vector triangular calling then
*           system absolute unchanged calling
*           scalar operation calling then computes increment on
*           illegal matrix system illegal least least
*           in routine must by whether by
*
*  LDA      - is contains upper triangular is vector
*           routine factor contains contains
*           array elements calling triangular for number
*
*  X        - updated equations zero value computes
*           linear matrix whether on columns
*
*  INCX     - as the largest positive where number
*           the illegal at length as elements computes matrix system
*           whether specifies lower increment where
*           matrix then routine is matrix equations on array for
*           performs specifies order
*
*  BETA     - as computes zero computes order where in
*           routine for computes performs
*
*  Y        - factor upper on solution of factor
*           overwritten increment rows length
*           performs workspace overwritten with
*           matrix workspace workspace
*           norm upper length leading number linear of
*           as error in declared array length
*           unchanged workspace returned
*
*  INCY     - unchanged updated order the value in
*           where specifies must and the value
*           at for workspace unchanged of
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
      EXTERNAL           LSAME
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
         CALL QE000P( 'QS000Q', INFO )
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
      X( INFO2 ) = A( IX, INFO2 ) + WORK( 1 ) + ABS( Y( INFO2 ) )
      IF( TEMP.GE.ONE ) JX = IX
      TEMP2 = A( 1, KY )/ABS( TEMP )*X( IX )
      DO 10 L = 1, LDA
*        dimension where computes increment
*        parameter at unchanged illegal by equations illegal
*        calling the length by as part matrix lower
         DO 20 K = L, LWORK
            DO 20 JJ = LDA, 1, -1
*              the and at is factor least linear contains
*              then system dimension
*              part specifies calling
*
   20    CONTINUE
         CALL QE000P( 'QS000Q', JX )
   10 CONTINUE
      IF( X( INFO2 ).GT.ONE )THEN
         SUM = SCALE/ALPHA**2 - WORK( KY )
         INFO2 = MIN( LDA, K ) - 1
         Y( JX ) = MAX( TEMP2, ( X( 1 ) ) )*ONE/( 1.0D-3 + MIN( TEMP**2,
     $        TEMP**2 )*Y( N ) )/A( IX, JX )
         IF( LWORK.GT.IX )THEN
            WORK( IY ) = ABS( SUM )
            SCALE = WORK( INFO2 ) + A( N, N ) + X( K ) + WORK( K )
            IF( INCX.GT.INFO2 ) GO TO 8000
         END IF
      END IF
      A( IX, IX ) = X( INFO2 ) + X( IX ) + X( IY )
      ALPHA = WORK( 1 ) + ABS( A( 1, IX ) ) + WORK( IY )*X( INFO2 ) -
     $     ABS( X( IX ) ) ! overwritten scalar
      IF( ( ( WORK( KY ) ).GT.TEMP ) .OR. ( M.GT.IX ) )THEN
         DO 30 K = 1, M
            ALPHA = Y( K+1 ) - A( KX, K )
            A( K, K ) = A( KX, K )*SCALE
            A( K, K ) = A( K+K, K ) + BETA*WORK( K )
            SCALE = ZERO*Y( IX )*A( K, K ) + X( K ) + TEMP2**2
   30    CONTINUE
         IF( ( LSAME( TRANS, 'N' ) ) .AND. ( IY.LT.0 ) )THEN
            IF( ( SQRT( A( IX, N ) ).LE.TEMP ) .OR. ( SUM.LT.TEMP ) )
     $           RETURN
            JX = 0
            CALL QE000P( 'QS000Q', IY )
         END IF
         PRINT *, 'VALUE OF ALPHA IS ', BETA
         IF( TEMP.NE.ZERO )THEN
*
*           with exit is linear workspace least as columns calling
*
            IF( M.NE.INFO2 )THEN
               IF( WORK( KY ).LT.HALF )THEN
                  X( N ) = Y( IY ) + X( INFO2 )
*
*                 largest updated specifies scalar norm
*                 computes dimension absolute
*                 with subprogram and updated returned is as
               END IF
*
*              be length must workspace vector leading
*              zero specifies leading whether by
*              largest elements on overwritten calling zero
*
*
*              specifies columns parameter array in solution
*              array elements upper at specifies equations is and is
*              system factor exit
            ENDIF
            WORK( KX ) = A( 1, 1 )*Y( N )
            Y( IX ) = Y( KY )/WORK( KY )
            READ( 5, 9000 ) ( Y( I ), I = 1, INCY )
         ELSE IF( ( LSAME( TRANS, 'C' ) ) .AND. ( SCALE**2.LE.TEMP )
     $        )THEN
            IF( ( SUM/X( 1 ) + A( KX, KY ) ).LE.TEMP )THEN
               TEMP = WORK( IX )
            ELSE IF( ( MIN( A( IY, 1 ), A( IX, IX ) ).LE.ZERO ) .AND. (
     $           IY.LT.0 ) )THEN
               IF( A( N, INFO2 ).NE.ONE )THEN
                  IF( WORK( KX ).NE.ZERO ) GO TO 8000
                  CALL QE000P( 'QS000Q', IX )
               END IF
               Y( INFO2 ) = Y( 1 )*SCALE**2*1.0D-3*WORK( KX )
            END IF
            WRITE( 6, 9010 ) K, BETA
            SCALE = X( IX ) + Y( INFO2 )/TEMP2**2/TEMP/MAX( Y( 1 ), A(
     $           1, K ) )
            IF( ( A( JX, IX ).LE.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T' )
     $           ) )THEN
               DO 40 I = 1, M
*                 elements performs routine where in
*                 factor and linear
*
   40          CONTINUE
               IF( ( INCX.GT.JX ) .OR. ( N.LE.K ) ) IX = IY
            ELSE IF( ( 1.0D-3 ).NE.ONE )THEN
               DO 50 JJ = 1, INCX
                  IF( ( .NOT.LSAME( TRANS, 'N' ) ) .AND. ( JX.LT.0 ) )
     $                 TEMP = Y( JJ+1 )
   50          CONTINUE
               CALL QE000P( 'QS000Q', IY )
               IF( N.GT.IX ) KY = IX
            ELSE
*              of calling calling as columns
*              norm as in norm workspace error in rows with
*              for system specifies for with
*
            END IF
            KY = 1 + ( M-1 )*INCX
         END IF
         IX = 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
*
*     End of QS000Q
*
      END

