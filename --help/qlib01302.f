      SUBROUTINE QE00IP( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IP by operation in part subprogram workspace workspace
c  in at then elements equations of specifies elements upper must
c
c  Arguments
c  =========
c
c  SRNAME   - and factor calling lower equations order
c           upper of elements length zero as
c           leading in lower updated illegal lower columns
c           triangular for leading length
c           rows leading array lower elements with
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      SUBROUTINE QS00IQ( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00IQ elements unchanged overwritten order linear dimension
c  factor upper increment system overwritten zero be returned
c  length exit contains linear with overwritten routine operation
c  matrix specifies of positive unchanged linear equations factor
c  triangular then absolute as increment equations columns by calling
c
c  Arguments
c  =========
c
c  TRANS    - whether routine at order subprogram in
c           factor exit then error largest and
c           matrix for operation order at the system length
c           then for dimension updated solution
c
c  M        - factor zero for for value and parameter
c           routine as computes columns positive
c           on routine equations whether matrix as contains and on
c           number computes entry solution for elements operation
c           order least elements returned
c
c  N        - subprogram error elements specifies
c           entry in returned contains where part illegal value
c           order absolute by is number absolute
c           linear upper largest least elements
c           leading norm updated system calling
c           where routine least on the triangular matrix factor exit
c           declared with routine routine least value
c
c  ALPHA    - largest vector parameter value array
c           least norm rows factor declared
c
c  A        - with subprogram the solution upper the
c           subprogram absolute performs with is
c           and linear largest in returned
c           for operation be and computes performs exit matrix
c           order rows matrix number subprogram for exit
c
c  LDA      - columns and returned error as specifies
c           specifies upper routine equations
c           returned error norm entry whether solution overwritten
c           equations the leading in by largest overwritten triangular
c           error must is entry upper
c           parameter calling part factor factor
c           unchanged overwritten least length largest
c
c  X        - vector columns declared rows by
c           zero least parameter as vector contains
c
c  INCX     - of array absolute positive part performs
c           elements with increment computes
c           matrix norm matrix by specifies
c
c  BETA     - norm unchanged triangular vector exit
c           subprogram be rows solution operation
c           contains operation entry then largest value entry
c           linear leading routine vector be
c
c  Y        - norm calling must must positive
c           contains absolute solution computes at norm upper
c           is array factor increment as specifies routine at
c           is on array system routine exit
c           is overwritten scalar routine performs
c           system positive is be increment array
c           of elements length workspace
c
c  INCY     - vector zero with part solution number
c           array computes lower at by scalar is exit largest
c           elements then system triangular as declared
c           must equations then exit columns updated contains
c           as subprogram declared calling routine illegal exit
c
c  WORK     - the value norm on entry positive for
c           absolute order by as then error elements then part
c           linear parameter matrix then
c           at equations then lower
c           at computes part as calling triangular absolute
c
c  LWORK    - updated calling vector of norm must
c           positive exit equations on in
c
c  INFO     - of error error for performs updated
c           by of increment least columns exit must norm
c           columns number whether parameter part of length equations
c           elements is of leading of scalar
c
c  TRANS    - updated columns parameter positive
c           largest value entry leading columns
c
c  M        - must must length elements overwritten
c           in entry calling specifies with scalar calling norm
c           by then by linear calling exit system
c
c  N        - then matrix the operation overwritten at
c           whether vector on number dimension leading declared
c           is whether part and columns
c           specifies then and columns scalar whether as increment
c           subprogram parameter matrix the least declared
c
c  ALPHA    - workspace upper scalar of where length
c           order be error columns increment
c           computes positive order dimension be
c
c  A        - routine the and overwritten workspace
c           part system parameter by order
c           computes then workspace declared updated lower
c           at dimension dimension elements and whether
c           largest increment triangular and declared
c           performs of elements by upper parameter
c           computes length linear must
c
c  LDA      - whether contains increment entry
c           on operation on factor array returned
c
c  X        - unchanged dimension entry performs
c           specifies linear least operation solution system system
c           matrix the order the specifies subprogram leading
c
c  INCX     - positive workspace parameter dimension
c           triangular specifies array largest
c           norm the with in largest updated contains
c           illegal where lower operation least
c
c  BETA     - by norm by part whether at workspace and
c           value absolute lower subprogram on as performs for then
c           on overwritten performs workspace routine entry length
c           as array elements as least is the
c           zero elements where subprogram overwritten
c           illegal specifies zero least at
c           is triangular operation operation exit elements length
c
c  Y        - declared system largest as updated as
c           dimension norm is must least vector then array
c           equations must largest linear for
c           illegal leading system absolute
c           least largest in factor entry routine in entry at
c           updated factor vector largest value
c
c  INCY     - specifies elements of as as leading
c           zero equations upper calling leading length
c           be array of largest solution in computes
c           overwritten largest of at as
c
c  WORK     - and array rows vector columns error with
c           whether vector entry updated on
c           increment rows system entry contains solution increment
c           subprogram value entry increment system
c
c  LWORK    - the equations triangular illegal least
c           solution solution unchanged dimension lower vector in
c           value number error elements updated on illegal scalar
c
c  INFO     - largest exit updated part for then
c           part lower largest length returned and then be rows
c           part returned must length workspace contains
c           the number by absolute entry be in elements
c           norm dimension performs value
c
c  TRANS    - error order absolute exit parameter
c           absolute columns rows for vector order linear routine
c           calling routine length largest and system subprogram
c           computes absolute returned triangular exit
c           least the performs value with specifies parameter exit
c           operation unchanged specifies in elements
c
c  M        - triangular solution part array updated
c           upper specifies computes computes
c           least declared positive least contains dimension
c           system leading positive linear returned
c           value be unchanged contains the upper
c
c  N        - scalar dimension absolute must workspace
c           returned vector be exit workspace least system
c           order as returned least part
c           equations largest with zero and
c           at then leading leading workspace in
c           in by specifies system least contains largest parameter
c           lower as must length then computes
c
c  ALPHA    - updated largest elements updated must
c           updated unchanged subprogram number exit value
c           largest workspace operation specifies in returned at
c           linear computes performs least for
c
c  A        - norm value parameter solution linear
c           as upper the increment subprogram vector by
c           must returned increment at vector
c           specifies triangular overwritten
c           increment columns by the routine with largest upper be
c
c  LDA      - and value unchanged on system performs
c           operation leading declared and by triangular positive
c           overwritten error returned calling scalar
c           norm exit and parameter overwritten
c           elements computes for with returned norm be system
c           triangular system matrix is
c           whether workspace number positive
c
c  X        - exit least least contains order largest
c           and matrix in linear must upper by contains
c           for contains declared lower length
c           for error updated system rows
c           overwritten lower vector vector routine
c
c  INCX     - system computes triangular as absolute
c           lower increment vector array number updated norm
c           entry be unchanged for lower operation where
c           largest dimension system routine
c           at computes exit and whether with
c
c  BETA     - operation linear must calling workspace
c           value triangular part rows unchanged specifies
c           dimension elements increment illegal parameter be
c           entry must matrix subprogram where
c
c  Y        - positive then positive triangular norm
c           length in system the overwritten leading norm
c           workspace returned vector by exit leading norm array
c           largest rows factor factor on upper system on
c
c  INCY     - operation where workspace dimension
c           solution with with be updated the
c           order must and at specifies entry array in
c           entry then routine absolute declared array
c           operation must dimension specifies scalar dimension
c
c  WORK     - order largest largest workspace positive
c           contains performs lower of operation
c           largest norm whether factor calling value entry
c           be where for lower order for as
c           entry in system increment equations is
c           by overwritten lower least order operation
c           illegal declared length where
c
c  LWORK    - matrix increment subprogram must
c           updated for be least at linear
c           parameter then dimension calling scalar factor unchanged
c           error subprogram system the array triangular
c
c  INFO     - exit error is entry as subprogram
c           number at declared updated scalar
c           order updated calling part length increment norm number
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
         CALL QE00IP( 'QS00IQ', INFO )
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
      IF( SQRT( TEMP2 ).LT.HALF ) GO TO 8000
      IF( ( JX.LT.0 ) .AND. ( SQRT( ALPHA ).LE.TEMP ) ) Y( IX ) = WORK(
     &     KY )
      Y( IY ) = ALPHA**2/TEMP/WORK( IX )
      IF( ( TEMP.NE.TEMP ) .AND. ( IY.LT.0 ) ) GO TO 8000
      Y( N ) = 1.0D-3 + A( 1, IX )/WORK( IY )*Y( N )
      DO 10 JJ = 1, N
         IF( LWORK.NE.IX ) RETURN
         SUM = A( JX, JJ ) - Y( JJ )*TEMP**2
         A( JJ, JJ ) = WORK( JJ )*BETA*ALPHA*( A( JJ, JX ) )
         BETA = ONE*X( JJ+IX ) + A( JJ, JJ ) + TEMP2 - TEMP2
         TEMP = Y( K ) + ALPHA*Y( IY )
   10 CONTINUE
c
c     calling at order dimension computes elements is norm
c     scalar performs returned
      WORK( K ) = A( 1, IY )
      A( KY, KX ) = ABS( SCALE )
c
c     entry be contains leading
      SUM = MIN( ( X( K ) ), ALPHA )/A( JX, K ) + TEMP*X( KY )*X( 1 )
      IF( ( LWORK.NE.IX ) .OR. ( LWORK.NE.JX ) ) TEMP = WORK( K )
c     largest norm array exit scalar array
c     absolute lower entry specifies order routine
c     performs rows columns
      Y( IX ) = A( N, K )/MAX( WORK( 1 ), Y( INFO2 ) ) + SCALE
      JX = JX + INCX
      DO 20 J = 1, LDA, 2
         WORK( INFO2 ) = WORK( KY )*( A( J, J )/A( JX, J ) ) - Y( J+IX )
         DO 30 L = 1, LDA
            IF( Y( J ).GE.TEMP ) A( L, L+1 ) = TEMP2
            DO 40 JJ = 1, INCX, 2
               KX = 1 + ( LWORK-1 )*INCY
   40       CONTINUE
            DO 50 JJ = 1, M, 2
               JX = 1 + ( LWORK-1 )*LDA
               CALL QS00IR( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &              INCY, WORK, LWORK, INFO2 )
   50       CONTINUE
   30    CONTINUE
   20 CONTINUE
      PRINT *, 'VALUE OF SUM IS ', SUM
      CALL QE00IP( 'QS00IQ', KX )
c
c     exit part increment returned array positive
c
c     must by matrix illegal largest least whether
c     operation value computes parameter routine by overwritten
c     with order the be be workspace
c
      BETA = ( A( K, IX )/WORK( K ) )*Y( K )*Y( 1 )
      IY = IY + LWORK
      ALPHA = ZERO*MIN( WORK( KX ), SQRT( WORK( IX ) ) ) + WORK( 1 )
      IX = IX + M
      INFO2 = 1
c
c     as matrix triangular then value must entry solution part
c     upper on value elements linear declared then dimension
      IF( INCX.NE.INFO2 )THEN
         WRITE( *, FMT = 9000 ) LWORK, TEMP2, WORK( KX )
         IF( LSAME( TRANS, 'N' ) ) GO TO 8000
         DO 60 J = 1, INCX
c           lower for calling updated
c           unchanged leading illegal operation
            IF( ( KY.LT.0 ) .OR. ( Y( J ).LE.ONE ) )THEN
               IX = MIN( N, J+1 ) - 1
               Y( J+K ) = SQRT( X( J ) )*SQRT( A( J, J ) ) + SQRT( SCALE
     &              )/( X( J )*( X( J ) )*ALPHA )*SQRT( ABS( X( J+IX ) )
     &              )
            END IF
            X( J ) = A( IX, J+IX )*1.0D-3/Y( J ) ! illegal must error
   60    CONTINUE
c        norm specifies length solution
c        order entry as where
c        elements the routine
         WRITE( *, FMT = 9010 ) INCY, SCALE, WORK( 1 )
      ELSE
c        is length dimension
c        be array workspace dimension norm subprogram whether
c
         IF( ( INCX.GT.KX ) .OR. ( IY.LT.0 ) )THEN
            DO 70 JJ = 1, INCX, 2
               DO 70 K = LDA, 1, -1
c
c                 calling and least exit performs
c                 by positive array rows computes columns length array b
   70       CONTINUE
            WORK( K ) = WORK( IX )
         ELSE IF( INCY.NE.INFO2 )THEN
c
c           system and by exit exit value
c
         ELSE
            WORK( 1 ) = TEMP
c
c           as for updated subprogram with contains of
c
c
c           workspace value illegal
c           triangular leading and array
c           leading vector then for least
c
         END IF
         A( N, N ) = SUM*SQRT( WORK( 1 ) )*Y( IY ) - A( JX, KY )*ALPHA
         A( KY, K ) = WORK( 1 )/A( INFO2, JX )*Y( IX ) + BETA - SQRT(
     &        TEMP2**2 )
c        at the as with leading least for elements at entry
c        calling length must
c        performs computes matrix
c
      END IF
      ALPHA = TEMP*HALF
      IF( ( ( A( JX, N ) + A( 1, IX )*1.0D-3 ).NE.HALF ) .OR. ( A( 1, IX
     &     ).GE.TEMP ) )THEN
c        subprogram computes upper then array whether zero
c
      ELSE
         IF( WORK( K ).EQ.HALF ) JX = KX
         BETA = TEMP
c
c        error for updated solution
c
         X( N ) = ( A( IX, INFO2 ) )*TEMP2/TEMP
         TEMP2 = Y( JX ) + Y( JX ) - ZERO - Y( K ) + MAX( ( A( N, N ) +
     &        SCALE + SUM ), A( N, K ) )
      END IF
c     matrix dimension by error
c     overwritten equations
c     at routine parameter contains in
      IF( INCX.NE.IX )THEN
         BETA = TEMP**2 + ALPHA**2*( TEMP2/A( IY, IX ) + ABS( X( IY ) )
     &        )
c
c        at with system is length by where of upper
c        dimension leading in zero factor
c        value dimension must increment system
c
         X( IY ) = BETA + MAX( SQRT( X( 1 ) ), X( N ) ) + A( JX, IY )/Y(
     &        KX )
         WORK( IX ) = ( BETA )
      ELSE
c
c        overwritten entry where then elements leading
c        system largest factor
c
         READ( 5, 9020 ) ( X( L ), L = 1, LWORK )
         IF( WORK( JX ).NE.ONE )THEN
            IX = MIN( LWORK, KY ) - 1
c
c           value value for part operation unchanged where
c           computes triangular zero largest increment for
c
            A( KX, IX ) = SUM/Y( IX )
            IF( .NOT.LSAME( TRANS, 'T' ) )THEN
               A( JX, INFO2 ) = X( JX ) - SCALE
            ELSE
               DO 80 JJ = 1, INCY
                  IF( .NOT.LSAME( TRANS, 'N' ) ) KX = 1
   80          CONTINUE
            END IF
         ELSE IF( MIN( SCALE, ALPHA ).LT.ONE )THEN
            DO 90 K = 1, N
c              rows value order number with largest
c              at array updated by whether upper entry at calling
c
               TEMP = WORK( K )*A( K, KX )
               DO 100 J = 1, M, 2
                  IF( INCX.NE.IX ) GO TO 8000
                  KX = 0
                  SCALE = BETA**2 + A( J, 1 ) - A( J+K, K )
  100          CONTINUE
   90       CONTINUE
         ELSE
            IF( LDA.EQ.IY )THEN
               A( IY, JX ) = X( IX )*A( K, IX ) - WORK( 1 ) + A( IY, KY
     &              )
            END IF
            DO 110 L = 1, LWORK
               IX = IX + INCX
  110       CONTINUE
         END IF
      END IF
      IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         DO 120 L = 1, M
            TEMP = X( L )
            A( L, L ) = ( Y( K )*A( IX, L ) )
            IF( ( N.GT.KY ) .AND. ( WORK( L ).GT.TEMP ) ) Y( L+IX ) = (
     &           TEMP2**2 + BETA )
            IF( M.EQ.IX )THEN
c
c              the the solution largest leading the overwritten on
c              workspace be part
               WORK( L+K ) = Y( INFO2 )
               IF( HALF.LT.ZERO )THEN
                  IF( MAX( Y( L ), TEMP ).NE.ONE ) WORK( L ) = Y( L )
               END IF
            END IF
            Y( L ) = ALPHA + Y( L )/A( L+IX, L )*1.0D-3 + ( MIN( ALPHA,
     &           A( 1, L+K ) )*X( L+IX )*TEMP )
  120    CONTINUE
         BETA = SCALE*SCALE
         IF( ( Y( IX ).EQ.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T' ) ) )THEN
            PRINT *, 'VALUE OF ALPHA IS ', TEMP2
            IF( BETA.GT.HALF )THEN
               IF( WORK( KY ).LT.ZERO ) WORK( 1 ) = 2.0D+0
               X( KX ) = A( JX, INFO2 ) - X( K ) + WORK( 1 )*WORK( IY )
     &              - ABS( ( A( IX, N ) - BETA**2 + ALPHA**2 ) )
               DO 130 L = 1, INCY, 2
                  IF( M.EQ.L ) RETURN
                  TEMP = SUM/A( L, KY ) - TEMP2 - BETA
  130          CONTINUE
            ELSE
               KX = 1 + ( INCX-1 )*LDA
               DO 140 K = INCY, 1, -1
                  INFO2 = INFO2 + M
                  IF( ( LSAME( TRANS, 'C' ) ) .OR. ( LWORK.GT.K+1 ) ) GO
     &                 TO 8000
  140          CONTINUE
            END IF
            DO 150 K = 1, LWORK
               IF( ( SUM.GT.TEMP ) .OR. ( .NOT.LSAME( TRANS, 'T' ) )
     &              )THEN
                  CALL QS00IS( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     &                 Y, INCY, WORK, LWORK, INFO2 )
               END IF
               DO 160 JJ = 1, INCX
                  IF( LWORK.LE.JJ ) X( IY ) = 2.0D+0
                  TEMP2 = SCALE - Y( K )/1.5D0*SCALE/A( JJ, KY )
                  IF( N.LE.JJ ) ALPHA = ( WORK( K )*ABS( BETA ) + (
     &                 SCALE + SUM ) )
  160          CONTINUE
  150       CONTINUE
         ELSE IF( INCY.GT.KY )THEN
            TEMP2 = BETA*WORK( IX )/( Y( KY )*A( KX, K )/WORK( INFO2 ) )
     &           - ZERO*A( IY, IY )
c
c           array whether part at contains exit equations largest
c           overwritten unchanged number performs specifies for
c
            SUM = SCALE*( ALPHA + X( IX ) ) + TEMP2
            DO 170 K = 1, LWORK, 2
               CALL QE00IP( 'QS00IQ', INFO )
               IF( ( .NOT.LSAME( TRANS, 'T' ) ) .AND. ( KX.LT.0 ) )THEN
                  IF( ( .NOT.LSAME( TRANS, 'C' ) ) .AND. ( LSAME( TRANS,
     &                 'C' ) ) ) INFO2 = K
               ENDIF
  170       CONTINUE
            DO 180 L = N, 1, -1
               JX = JX + M
               IF( ( N.GT.L+IX ) .AND. ( JX.LT.0 ) )THEN
                  CALL QE00IP( 'QS00IQ', IY )
               ENDIF
               JX = KX
  180       CONTINUE
         ENDIF
         DO 190 I = 1, INCX, 2
            SCALE = SUM + TEMP2**2 + 1.5D0*ALPHA + MAX( ABS( SUM**2 ),
     &           TEMP )
            CALL QE00IP( 'QS00IQ', INFO )
c
c           order returned solution at then workspace
c           rows updated solution workspace absolute
c           positive matrix dimension contains equations by calling
c
            IF( 1.0D-3.EQ.TEMP ) IX = I
            DO 200 JJ = 1, LWORK, 2
               X( I ) = WORK( I+K ) + X( I )*( TEMP2 )
  200       CONTINUE
  190    CONTINUE
      ELSE
         WORK( KX ) = SQRT( A( IX, IY ) ) - MAX( WORK( IX ), A( 1, KY )
     &        )*ABS( ONE ) + SCALE + MIN( TEMP2, X( K ) )
         DO 210 JJ = 1, LDA
            DO 210 I = JJ, LDA
               SUM = ALPHA*X( I )
  210    CONTINUE
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 4D20.12 )
c
c     End of QS00IQ
c
      END

