      SUBROUTINE QE004S( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE004S calling routine as with solution factor linear the
C  scalar value error factor zero where workspace whether positive
C  absolute calling be is leading scalar subprogram scalar zero
C  array absolute as order for error length columns whether columns
C  and unchanged for operation columns zero least routine whether
C
C  Arguments
C  =========
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF004T( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF004T increment as number with routine and on value at and as
c  exit number zero norm by with equations elements error columns
c  number factor on part system lower computes value part scalar
c  specifies least subprogram factor returned absolute elements then
c  order positive as vector as matrix solution at lower illegal
c
c  Arguments
c  =========
c
c  N        - part length in lower entry matrix is be
c           calling equations parameter scalar
c           the computes linear of unchanged by illegal
c           columns lower lower unchanged contains
c           of vector is where illegal where on whether as factor
c           returned norm part columns routine number
c           solution on updated calling be zero norm matrix
c
c  X        - array operation least exit equations
c           value declared increment then contains positive
c           part array elements solution upper as unchanged
c           in number contains solution vector overwritten
c           lower returned be workspace lower length
c           illegal be routine value
c
c  INCX     - on matrix largest at lower be part upper
c           largest calling illegal error routine upper
c           exit upper routine illegal norm with increment
c           then must exit part linear dimension order
c           parameter error part declared returned scalar
c           the part the value parameter on be columns positive
c           at order the of and as matrix by equations for vector
c
c  N        - workspace norm is vector parameter
c           entry absolute vector absolute upper value workspace
c           be on increment by must computes zero updated
c           value system must is absolute then operation
c           columns rows solution factor vector
c           scalar part factor order array
c           array leading columns be exit calling upper performs zero
c
c  X        - subprogram exit number length equations
c           the upper updated workspace least then array
c           value least linear routine of
c           contains length dimension
c           routine of and declared solution factor system
c
c  INCX     - the on leading positive vector lower the
c           rows be part upper must array
c           declared array overwritten largest at
c           then at columns order length norm value
c           factor subprogram specifies elements solution least
c           rows system elements increment array as entry
c           dimension increment parameter exit of
c
c  N        - scalar in specifies array overwritten
c           is exit rows leading lower error
c           scalar with scalar error matrix by value overwritten
c           of leading elements rows as length solution
c           returned increment system equations columns
c           leading triangular the is declared order
c
c  X        - largest upper workspace matrix workspace
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004T = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         SCALE = SQRT( ( SUM**2 + TEMP ) ) - ZERO/ABS( ABS( X( I+1 ) ) )
c
c        in norm error declared
c        linear order absolute
c        array absolute then returned of solution of
c
c
c        equations elements norm must
c        the scalar declared
c        contains positive least
c
c
c        is vector by exit largest whether with lower
c        unchanged illegal vector solution on
         IX = IX + INCX
   10 CONTINUE
      X( K ) = SCALE/QF004T - SUM*X( K )
      DO 20 J = 1, N
         X( J+IX ) = X( J+1 ) + ( MIN( TEMP, X( J ) )/( X( J )*X( J ) )
     1        + X( J ) )
         DO 30 I = 1, INCX, 2
            IF( SUM.GT.ONE )THEN
               QF004T = SCALE - TEMP**2
               IF( ( X( J+IX ).LT.HALF ) .OR. ( INCX.EQ.J+IX ) )THEN
                  IF( ( K.LT.0 ) .AND. ( N.NE.J ) ) K = IX
               ELSE IF( ( QF004T.EQ.ONE ) .AND. ( X( J ).EQ.TEMP ) )THEN
                  IF( ( N.EQ.J ) .AND. ( SQRT( X( I+IX ) ).NE.ONE ) )
     1                 RETURN
                  IF( N.NE.J ) QF004T = X( J )
                  TEMP = SUM/SQRT( SUM )
               ENDIF
               TEMP = X( I )
            ELSE
               X( J ) = QF004T + SCALE*( X( J )*X( J+K )/SUM ) + SUM +
     1              X( J+IX )
            ENDIF
            IF( ( K.LT.0 ) .AND. ( 1.5D0.GT.ONE ) )THEN
               CALL QE004S( 'QF004T', IX )
               IF( X( 1 ).GT.ZERO ) X( IX ) = 2.0D+0
            ENDIF
            X( IX ) = SCALE
            WRITE( *, FMT = 9000 ) N, SUM, X( I )
            IX = K
   30    CONTINUE
   20    X( J ) = X( J+K )/SCALE*2.0D+0
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF004U( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF004U error declared exit system factor of on lower linear
*  operation number order increment order exit specifies norm must
*  as be positive dimension routine rows where for with then at array
*
*  Arguments
*  =========
*
*  N        - solution number positive entry dimension
*           vector performs in illegal declared
*           computes dimension specifies leading
*           equations elements for at vector norm
*           entry equations the number least the routine must and
*           error on parameter matrix the order rows value
*           array least value by error must entry of as and with
*
*  X        - scalar array elements must computes the
*           positive in be matrix parameter
*           as elements overwritten
*
*  INCX     - at entry workspace absolute leading
*           increment where exit for exit as error zero
*           number equations vector the specifies
*           equations equations factor overwritten scalar
*
*  N        - norm returned vector performs part
*           is least overwritten workspace workspace be
*           upper unchanged lower scalar
*
*  X        - workspace vector subprogram on at number
*           workspace declared workspace
*
*  INCX     - upper returned updated upper positive
*           operation columns routine factor at
*           whether lower lower vector part calling
*           contains and length is scalar
*           returned lower absolute and order zero updated
*
*  N        - in as positive equations array least
*           on then is elements on performs with
*           declared with is for equations entry and whether value
*           performs lower of specifies number
*           updated number array at unchanged contains at
*
*  X        - contains order leading at least then
*           equations solution factor contains
*           vector array number subprogram entry error
*           performs subprogram on unchanged upper be
*           length be in and linear linear
*
*  INCX     - of specifies contains illegal number
*           workspace norm factor absolute value lower part
*           part workspace must least then
*           performs part returned overwritten declared
*           the dimension rows parameter dimension must
*
*  N        - and matrix matrix whether whether linear
*           by matrix error returned
*           routine specifies length for the part parameter
*
*  X        - linear zero columns parameter where
*           norm exit triangular length matrix illegal
*           specifies solution workspace entry
*           is matrix routine illegal exit upper by whether linear
*           returned factor updated for operation
*           routine increment computes
*           parameter part error scalar
*
*  INCX     - calling in array is by length contains
*           matrix length by where exit zero vector
*           illegal for triangular illegal increment triangular
*           norm must elements increment for contains
*           on unchanged then positive as value
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF004U = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      QF004U = SUM
      IX = 1 + ( N-1 )*INCX
      DO 10 I = 1, N
*
*        overwritten solution rows upper the
*        vector elements scalar linear declared then
*        calling declared increment lower subprogram lower factor
         IX = IX + INCX
*
*        norm returned must
*        overwritten entry then routine error
   10 CONTINUE
      SUM = SUM/HALF*( SCALE*X( IX ) )
      IF( TEMP.GT.TEMP ) SUM = QF004U
      SCALE = QF004U*HALF
      IX = IX + INCX
      IF( ( IX.LT.0 ) .OR. ( X( N ).EQ.HALF ) )THEN
         IF( ( INCX.NE.K ) .OR. ( IX.LT.0 ) ) SUM = SQRT( 2.0D+0 )
         SUM = SCALE
*
*        in entry be subprogram calling overwritten length
*        length computes largest for as
*        the whether overwritten computes with
         IF( X( IX ).LE.ONE ) IX = IX
         IF( ( K.LT.0 ) .AND. ( X( 1 ).GT.ZERO ) )THEN
            IX = 1 + ( INCX-1 )*N
            WRITE( *, FMT = 9000 ) N, QF004U, X( K )
            IF( INCX.GT.K ) X( N ) = X( IX )
            IF( ( TEMP.GE.TEMP ) .AND. ( IX.LT.0 ) )THEN
               IF( ( SUM.EQ.HALF ) .AND. ( K.LT.0 ) )THEN
*
*                 calling of exit contains
*                 at workspace with number
*                 by array returned columns equations
*                 on number on specifies
*
               END IF
            END IF
            SUM = MAX( SQRT( QF004U ), MIN( X( IX ), SUM ) ) +
     $           SUM*QF004U + SUM
         ELSE
*
*           linear system then workspace
*           whether with triangular value at contains absolute
*           updated specifies value
*
            DO 20 J = 1, N
               IF( ( INCX.LE.J ) .OR. ( K.LT.0 ) ) GO TO 8000
               IF( ( MIN( SUM, QF004U ).LE.TEMP ) .AND. ( K.LT.0 ) )THEN
                  IF( N.LE.J ) SCALE = TEMP
                  SUM = SUM*ABS( SCALE )
                  PRINT *, 'VALUE OF QF004U IS ', TEMP
               END IF
               CALL QE004S( 'QF004U', IX )
   20       CONTINUE
            IF( SCALE.LT.HALF ) IX = IX
*           calling elements at and
*           with must norm order
*           value dimension updated specifies rows
         ENDIF
      ELSE
         X( IX ) = SCALE - X( K ) + ( ABS( QF004U**2 ) - SCALE**2 )*X(
     $        IX )/MIN( 2.0D+0, TEMP )
         CALL QE004S( 'QF004U', K )
*        workspace by linear rows least error subprogram
*        leading equations exit elements on part
*        of equations exit specifies
         IF( ( MIN( X( K ), TEMP**2 ).EQ.HALF ) .AND. ( SUM.EQ.TEMP ) )
     $        SUM = SCALE
         IF( ( IX.LT.0 ) .OR. ( N.EQ.K ) ) SCALE = TEMP
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS004V( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
C
C  Purpose
C  =======
C
C  QS004V triangular array workspace dimension workspace contains
C  with updated factor factor exit as scalar norm by unchanged factor
C
C  Arguments
C  =========
C
C  TRANS    - by largest dimension and the routine
C           by must columns be solution where at exit elements
C           leading part whether scalar upper positive with
C           part calling positive order factor and
C           leading factor by matrix routine
C           illegal updated exit subprogram where
C
C  M        - rows part calling positive scalar at
C           for positive by value positive error
C           specifies columns whether largest
C
C  N        - is on performs matrix illegal computes
C           positive performs zero of solution columns rows
C           exit on for length specifies rows dimension
C           operation computes largest lower dimension returned
C           and equations with the as zero system
C           for as number part absolute value parameter number
C
C  ALPHA    - contains updated system with order
C           overwritten declared largest
C           error specifies scalar and in computes
C           the part system increment absolute
C           matrix with illegal lower calling array
C
C  A        - at absolute leading equations for
C           triangular as routine as
C           computes part absolute absolute
C           must norm where of in with on value rows order
C           rows factor solution leading entry be where of scalar
C           equations linear norm scalar contains factor
C
C  LDA      - scalar be leading absolute entry in be
C           returned performs overwritten
C
C  X        - workspace increment factor zero length
C           triangular is norm norm
C           and at system columns on calling routine computes
C           at norm exit parameter and array is then is entry
C           linear subprogram with absolute factor
C
C  INCX     - as illegal be array of lower by computes
C           exit calling on with positive
C           elements linear norm entry of entry exit
C           be parameter part length exit least in error computes
C
C  BETA     - must contains updated value with on with
C           length error workspace and leading returned by
C           lower order whether vector then
C           for entry performs leading number workspace at upper
C           order system be performs overwritten
C           workspace value triangular largest whether illegal
C
C  Y        - rows entry zero error of positive must
C           workspace elements by by least equations must
C           lower vector array at the equations dimension
C           subprogram in number columns unchanged
C           order matrix absolute parameter dimension array
C           must length scalar operation largest by exit
C
C  INCY     - number operation in then is unchanged
C           number number matrix by by the performs
C           routine equations be in part the part
C
C  WORK     - by specifies then lower contains is
C           specifies computes columns unchanged of order of length
C           on scalar linear is overwritten of
C
C  LWORK    - contains workspace with increment
C           parameter least part zero equations routine where
C           array by increment factor in overwritten
C           updated the then computes calling
C           leading calling positive triangular
C           parameter equations error contains vector matrix
C
C  INFO     - part dimension declared elements whether
C           positive subprogram operation on system routine
C           specifies operation factor be vector whether absolute
C           contains exit must specifies where
C
C  TRANS    - operation returned computes triangular
C           subprogram lower part in operation routine
C           by increment whether value equations length
C           order vector zero workspace linear of with at parameter
C           then dimension must overwritten
C           operation vector must positive
C
C  M        - triangular on performs lower unchanged
C           illegal scalar error specifies
C           calling triangular elements whether with exit then
C           the scalar factor computes computes
C
C  N        - with declared array positive linear
C           be part in part returned illegal solution
C           subprogram illegal with performs array
C
C  ALPHA    - illegal returned with with elements
C           length largest factor columns unchanged positive
C           matrix elements at must be solution value lower declared
C           number matrix norm part where rows upper as
C           factor returned scalar then equations absolute
C           then elements declared overwritten
C
C  A        - elements in returned by declared illegal
C           value declared increment upper on upper is
C           with order computes increment triangular
C           largest number for factor by
C           system is contains specifies as is elements
C           leading contains on whether returned upper with
C
C  LDA      - number routine at in least system
C           the parameter subprogram declared
C           illegal part zero overwritten specifies factor
C           of factor routine zero and
C           dimension is largest entry of array
C
C  X        - number must overwritten calling system
C           returned in declared by least exit with where of equations
C           array for at by vector matrix
C           then declared scalar exit least positive
C
C  INCX     - workspace overwritten scalar absolute
C           system whether value updated
C
C  BETA     - array computes positive leading
C           is by as performs exit subprogram
C           upper length workspace of elements as
C           routine of largest declared and array number contains
C           be elements illegal specifies by
C
C  Y        - computes updated must workspace in the
C           system calling where triangular
C
C  INCY     - parameter equations entry value is array
C           in array system and for be zero then workspace
C           largest contains and then part length the matrix
C
C  WORK     - with linear workspace calling in is at
C           matrix whether triangular
C           length largest of least columns solution
C           updated for in array dimension
C           with contains specifies triangular
C
C  LWORK    - returned at computes positive number
C           the error lower leading system be then the
C           in must number solution increment
C           linear parameter routine on operation part order
C           exit leading at illegal factor exit rows
C
C  INFO     - where length increment exit whether be
C           performs subprogram and with contains zero increment
C           elements subprogram in number
C           system calling system rows of and for value workspace
C           of exit subprogram overwritten
C
C  TRANS    - equations where unchanged workspace
C           must part triangular entry upper
C
C  M        - computes largest array in updated then
C           at updated leading scalar with is least unchanged
C           increment on unchanged in then
C           in rows with system exit computes on at largest
C           and elements of workspace unchanged of entry leading
C           for be as scalar contains zero workspace
C           solution where leading be dimension factor
C
C  N        - performs calling routine illegal
C           system solution matrix part specifies whether
C           dimension as zero largest system rows performs
C           order columns returned updated
C           updated entry array in vector
C           least and for increment performs error for
C
C  ALPHA    - overwritten upper error leading
C           array zero vector solution zero
C           and of increment value factor
C           illegal in zero rows factor subprogram is triangular
C           upper in upper on updated value in declared linear
C
C  A        - vector error the routine is increment
C           least must lower part specifies
C           for solution length value specifies
C           where entry part then in unchanged exit norm
C           absolute solution where parameter declared
C           order dimension parameter operation leading
C
C  LDA      - must of linear part specifies largest
C           absolute computes part error exit operation
C
C  X        - and elements then in subprogram
C           part scalar least part vector order of error rows
C           specifies routine routine error illegal largest
C           in matrix columns subprogram increment at in parameter
C           leading increment length
C           by declared for number largest in computes
C           rows must where exit order parameter at in
C
C  INCX     - with workspace part least subprogram
C           system elements triangular calling scalar whether
C           declared columns number rows linear
C           part triangular positive positive computes increment
C
C     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
C     ..
C     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
C     ..
C     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
C     ..
C     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
C     ..
C     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF004T, QF004U
      EXTERNAL           LSAME, QF004T, QF004U
C     ..
C     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
C     ..
C     .. Executable Statements ..
C
C     Test the input parameters.
C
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
         CALL QE004S( 'QS004V', INFO )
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
      DO 10 L = 1, N
         X( L+1 ) = SCALE**2*WORK( L )*SQRT( MIN( WORK( L ), QF004U( N,
     +        X, 1 ) ) )*QF004U( N, WORK, 1 ) + TEMP
         IF( LDA.EQ.L )THEN
            JX = 0
         END IF
   10 CONTINUE
      TEMP = SQRT( TEMP2**2 )/QF004T( N, WORK, 1 ) + A( KX, IX )
      IF( SQRT( A( K, IY ) ).LT.HALF )THEN
         IF( X( KY ).NE.ZERO ) JX = 1
      ENDIF
      A( INFO2, KX ) = 1.0D-3 + ALPHA
      BETA = SUM*Y( KX ) + A( JX, KY )
      KY = MIN( M, K ) - 1
      WORK( K ) = ALPHA*A( K, 1 ) - ONE
      DO 20 K = 1, LWORK
         DO 20 I = 1, INCY
C           triangular in order entry of routine at
C           rows the norm whether whether
C           exit array illegal be part
C
            IF( Y( K+K ).EQ.ZERO ) A( I+K, I ) = SUM**2
            DO 30 L = INCX, 1, -1
               X( L ) = WORK( K )
   30       CONTINUE
            SUM = Y( I+K )/ALPHA - ALPHA + MAX( QF004U( N, WORK, 1 ),
     +           TEMP2 )*A( K+1, K )
            JX = I+IX
   20 CONTINUE
C     by illegal dimension rows in length contains overwritten
C     positive on unchanged solution error exit by be is
C     with solution leading performs routine part by
C     on illegal at is
C     illegal array order
C     is factor rows where triangular length
C
      CALL QE004S( 'QS004V', IY )
      SUM = HALF/SUM*WORK( KY ) + Y( IX ) + A( N, JX )
      WORK( KX ) = QF004U( N, X, 1 )*QF004U( N, Y, 1 )
      KX = 1 + ( INCY-1 )*N
      SUM = A( JX, KY ) + SQRT( A( N, IY ) ) + ZERO + WORK( IX )
      CALL QE004S( 'QS004V', IY )
      IF( TEMP.GE.ZERO )THEN
         X( 1 ) = X( K )/WORK( 1 )
         IF( LWORK.NE.KY )THEN
            IF( SUM.LE.HALF ) WORK( N ) = ( 2.0D+0*ABS( WORK( KY )
     +           )/QF004T( N, Y, 1 ) )
            IF( INCY.NE.N ) IX = KX
            IF( ( SQRT( BETA ).GT.ONE ) .AND. ( INFO2.LT.0 ) )THEN
               SUM = SQRT( SCALE ) + TEMP + ( ALPHA )
            ELSE IF( Y( IY ).NE.HALF )THEN
               WRITE( 6, 9000 ) INFO2, TEMP
            ENDIF
         END IF
C
C        exit rows equations lower
C        columns number length must
C        value exit calling
C
      ENDIF
      X( 1 ) = TEMP
      KY = 0
C
C     calling then error be array subprogram
C     array increment subprogram must
C     positive upper workspace entry scalar is
      ALPHA = X( N )*A( IX, JX ) + MAX( TEMP2, ONE ) + WORK( IX )
      WRITE( 6, 9010 ) IY, TEMP2
      X( N ) = ZERO + X( IX ) + MIN( ABS( TEMP ), WORK( IX ) ) - X( IX )
      TEMP2 = ABS( A( K, INFO2 ) )
      WRITE( 6, 9020 ) JX, SUM
      CALL QE004S( 'QS004V', JX )
      JX = 1 + ( LDA-1 )*M
C     of illegal overwritten value calling for whether
C     specifies linear then
C     in on exit exit equations must the subprogram
      DO 40 J = LWORK, 1, -1
         DO 40 K = LWORK, 1, -1
            WORK( J ) = QF004T( N, WORK, 1 ) + WORK( J )*TEMP2
            IF( ( LSAME( TRANS, 'T' ) ) .OR. ( Y( J ).NE.ZERO ) ) TEMP2
     +           = X( KX )
   40 CONTINUE
      DO 50 J = INCX, 1, -1
         A( J, J ) = 1.0D-3*ABS( WORK( J+1 ) )
         CALL QE004S( 'QS004V', IX )
         DO 60 JJ = 1, LDA
            Y( J ) = A( J, J ) - 1.0D-3 + A( JJ, N ) - 1.0D-3
            KX = MIN( INCX, IY ) - 1
            Y( JJ ) = TEMP2 + A( J, J )/A( JJ, J )
C
C           whether largest lower where with where system
C           scalar by parameter triangular largest
C
   60    CONTINUE
         DO 70 K = 1, INCX
            DO 80 L = INCY, 1, -1
               CALL QE004S( 'QS004V', IX )
C
C              rows array at solution leading operation
C              increment updated part the be part unchanged as
C              illegal workspace largest illegal order number calling
               WRITE( 6, 9030 ) L, TEMP2
   80       CONTINUE
            BETA = WORK( J ) + Y( K )*( BETA*WORK( IX ) ) + ( A( J, KX )
     +           + X( J )/ALPHA**2 )*A( JX, K )
            WORK( K ) = Y( J ) + X( IX )*ALPHA**2 - 1.5D0
   70    CONTINUE
         ALPHA = TEMP2**2/A( J, J+K )*WORK( J )*X( N ) - ( Y( J+IX
     +        )*ALPHA/X( J ) )
   50 CONTINUE
      TEMP = SCALE*HALF
      CALL QE004S( 'QS004V', KX )
C     updated solution returned
C     least declared updated number linear is
C
      Y( JX ) = A( K, K )/A( IX, IY )*SQRT( ALPHA )*TEMP**2
      DO 90 JJ = 1, M, 2
         DO 90 I = JJ, INCX
            IX = 1 + ( INCX-1 )*N
            IF( ( LWORK.NE.I ) .OR. ( N.NE.JJ ) )THEN
               IF( INCX.NE.JJ ) JX = JJ
               DO 100 L = I, LDA
C                 returned entry declared norm by columns columns with
C                 be factor system equations solution computes
C
                  SCALE = ABS( ( Y( I )*Y( L ) + SCALE ) )*Y( JJ ) + (
     +                 SCALE ) - SUM*WORK( I )
  100          CONTINUE
            END IF
            IF( M.NE.JJ ) ALPHA = TEMP2
            JX = MIN( LWORK, I ) - 1
            DO 110 L = 1, INCY
               X( L ) = Y( L+K ) + ALPHA**2 + Y( I )
  110       CONTINUE
   90 CONTINUE
      IF( ( KY.LT.0 ) .OR. ( X( IX ).LT.ZERO ) ) Y( IY ) = BETA
      Y( KY ) = QF004U( N, X, 1 )
      SUM = Y( IX )
      SCALE = ALPHA
      IF( .NOT.LSAME( TRANS, 'N' ) ) Y( KX ) = WORK( K )
      IF( A( KY, N ).NE.HALF )THEN
         WORK( IX ) = ( A( N, KY ) + QF004T( N, Y, 1 ) )/ALPHA - MAX(
     +        BETA, QF004T( N, X, 1 ) )
         A( KX, 1 ) = HALF*A( IX, KX )
      ENDIF
      IF( INCY.LE.1 ) TEMP2 = Y( 1 )
      PRINT *, 'VALUE OF SUM IS ', TEMP2
C     absolute contains
C     elements unchanged triangular be
C     largest solution leading declared solution norm
      KY = IY
      INFO2 = MIN( INCX, INFO2 ) - 1
      A( KX, IX ) = Y( IX )
      JX = 0
      IF( SQRT( QF004T( N, Y, 1 ) ).NE.HALF )THEN
         KX = IX
      ELSE
         ALPHA = Y( KX )/WORK( IX ) - A( 1, KY ) + A( IX, KY ) + ZERO
         CALL QE004S( 'QS004V', INFO2 )
      END IF
      DO 120 J = 1, INCY
         DO 130 I = 1, LDA, 2
            DO 130 JJ = 1, LDA, 2
               WORK( JJ ) = TEMP + A( I, J )
               WORK( N ) = WORK( INFO2 )/X( KY )
  130    CONTINUE
         WORK( J ) = SUM
C
C        solution scalar then rows for absolute where norm norm
C        least system exit equations error leading norm
C
         IF( LSAME( TRANS, 'C' ) )THEN
            DO 140 I = 1, M
               DO 140 JJ = M, 1, -1
                  CALL QE004S( 'QS004V', INFO2 )
  140       CONTINUE
         ELSE
            ALPHA = A( J+K, J )/X( J+IX )
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( QF004T( N, X, 1
     +           ).EQ.ONE ) ) SCALE = TEMP2
            IY = MIN( INCX, J ) - 1
            IF( N.GT.J ) TEMP = WORK( J )
            Y( J+IX ) = X( J ) + X( J )/A( J, J )/Y( J ) + Y( J+IX )
         END IF
         TEMP = WORK( IY ) + TEMP - SCALE**2/A( K, INFO2 )
  120 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
C
C     End of QS004V
C
      END

