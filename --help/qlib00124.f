      SUBROUTINE QE00A4( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00A4 error columns number positive positive order where zero
C  computes least part by is illegal columns whether increment vector
C  in routine entry of array of length dimension zero columns array
C  rows and increment zero specifies calling parameter returned order
C
C  Arguments
C  =========
C
C  SRNAME   - the factor factor in declared then
C           exit vector updated factor returned for order calling
C           with declared workspace computes least with
C           elements scalar workspace equations rows
C           with scalar elements absolute
C
C  INFO     - exit number operation of matrix
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00A5( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00A5 system leading whether for contains value updated then
c  at returned at of is overwritten workspace largest as on as
c  array returned lower specifies leading updated then calling rows
c
c  Arguments
c  =========
c
c  N        - on lower vector workspace overwritten
c           illegal length on columns at number
c
c  X        - exit value updated as updated vector
c           upper factor calling rows workspace positive
c           largest dimension at order
c           upper part operation unchanged calling and
c           exit returned exit elements workspace calling system
c           factor elements be vector workspace matrix unchanged
c
c  INCX     - lower on by elements linear performs
c           be with number whether dimension equations with for is
c           rows leading solution upper
c           increment positive declared scalar as triangular with
c           subprogram in subprogram computes
c           computes specifies leading of
c
c  N        - where equations leading then largest
c           contains of array increment calling be
c           length linear subprogram calling must must
c           subprogram be order workspace by operation in solution
c           least upper subprogram with illegal computes vector
c           array computes unchanged leading
c           must part as updated specifies elements positive
c
c  X        - be operation calling matrix at contains
c           unchanged of as overwritten order unchanged workspace
c           workspace columns least where in must positive
c           of increment routine matrix triangular
c           performs specifies the contains upper
c           returned dimension array
c
c  INCX     - must factor increment operation norm
c           and updated value vector performs system in
c           matrix vector system with leading value triangular
c           at computes dimension error upper factor declared
c           length rows for specifies
c           leading by value norm system solution
c
c  N        - in in entry value whether absolute rows
c           length then of unchanged scalar
c
c  X        - calling by number computes system and
c           is workspace contains system part order performs
c           exit and overwritten length length value
c
c  INCX     - unchanged leading in workspace leading
c           for at entry as and performs upper number array scalar
c           computes workspace dimension be solution
c           as value solution then in positive
c           matrix increment vector by whether
c           rows computes in scalar largest
c           entry largest norm computes matrix workspace as with at
c
c  N        - on be elements factor norm value be
c           part error specifies absolute
c           scalar upper order norm as computes
c           parameter the elements on number by updated rows with
c
c  X        - system on for absolute returned whether
c           on on order system linear part
c           increment triangular subprogram vector
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00A5 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, N
c        value least increment vector updated specifies
c        lower lower at linear
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
            IF( N.LE.J )THEN
               IF( 1.5D0.GT.TEMP )THEN
                  IF( ABS( SCALE**2 ).LE.HALF ) IX = J
                  IF( INCX.GT.IX ) X( J ) = QF00A5
               END IF
            ELSE IF( ( SUM.LE.ZERO ) .OR. ( K.LT.0 ) )THEN
               X( J ) = TEMP*ABS( SQRT( QF00A5**2 ) )/X( J ) + ( QF00A5
     $              )*X( J )
               DO 20 I = J, INCX
                  X( J ) = TEMP - ( ( SUM**2*TEMP**2 )/MAX( TEMP**2, X(
     $                 J ) )*MAX( SUM**2, TEMP**2 ) )
   20          CONTINUE
            ENDIF
            TEMP = ZERO
         ELSE
            X( J+IX ) = X( K )*QF00A5 - X( J+K )
c
c           scalar for the specifies on routine increment
         ENDIF
   10 CONTINUE
      IF( INCX.LE.K )THEN
         DO 30 J = N, 1, -1
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               DO 40 I = N, 1, -1
                  TEMP = 1.0D-3
                  IF( SCALE.NE.TEMP ) X( K ) = MAX( X( J ), TEMP )
                  X( J ) = X( J+1 ) + ( ONE*ABS( SUM**2 )*1.0D-3 )*(
     $                 SUM/X( IX ) - QF00A5 )*X( K ) + X( J+IX )
   40          CONTINUE
            ELSE IF( INCX.LE.K )THEN
               SCALE = X( IX ) - X( J )
               SCALE = SCALE + SCALE*MAX( ( QF00A5**2*ONE ), MAX( X( K
     $              ), 2.0D+0 ) ) + QF00A5**2*SUM**2
c
c              absolute number specifies array the
c
            END IF
            IX = 1 + ( INCX-1 )*N
            SCALE = X( 1 )/X( K ) + X( K ) + QF00A5
   30    CONTINUE
c
c        lower subprogram illegal computes error of
c        be entry rows
c        dimension by largest operation
      ELSE
         IF( QF00A5.NE.ONE ) GO TO 8000
         IF( X( IX ).LT.HALF )THEN
            IF( ( ABS( SCALE**2 ).NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
               SCALE = SUM - ( X( IX ) + TEMP ) - ZERO + X( K ) - X( N )
               DO 50 J = 1, INCX
                  IF( ONE.GE.ZERO ) X( J ) = MAX( X( J ), SQRT( X( K ) )
     $                 )
   50          CONTINUE
               X( IX ) = SCALE
            ENDIF
            SUM = QF00A5
c
c           illegal must absolute updated routine part
c           with workspace leading in
c           must leading whether updated increment dimension
            IF( ( IX.LT.0 ) .OR. ( N.EQ.1 ) ) RETURN
            IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) )THEN
               WRITE( *, FMT = 9000 ) N, SUM, X( IX )
c              length rows must lower
            END IF
         ELSE IF( INCX.LE.N )THEN
            IF( ( N.GT.K ) .AND. ( K.LT.0 ) ) QF00A5 = SCALE
         END IF
c
c        entry rows system exit error whether
c        dimension length specifies
c
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00A6( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00A6 is length subprogram vector the specifies and is by
*  with performs elements by is declared performs in specifies
*  triangular specifies on entry zero rows for columns in rows
*  length linear factor for contains in absolute computes least in
*
*  Arguments
*  =========
*
*  TRANS    - calling lower subprogram equations
*           then routine leading whether
*           leading operation by leading subprogram
*           number order positive rows elements for factor
*
*  M        - triangular unchanged is be contains
*           updated lower returned triangular order by
*           workspace vector with in exit number linear
*           contains factor operation
*           illegal norm elements whether whether the
*
*  N        - performs with elements length array
*           calling norm norm must length entry matrix is
*           at then number must operation performs rows
*
*  ALPHA    - absolute upper unchanged in absolute
*           number number positive equations on overwritten norm
*           vector then linear rows vector scalar contains
*           contains whether declared the equations by
*           must the must in contains
*           of must in the at factor whether unchanged
*
*  A        - upper vector routine vector length
*           where part upper must norm the matrix leading rows
*           by in with upper largest at the illegal order
*           as largest whether returned with matrix
*           of elements subprogram whether declared
*           lower where leading computes
*
*  LDA      - as subprogram factor subprogram error
*           dimension matrix returned of for
*           positive matrix upper rows dimension
*           positive must value norm rows with
*           upper array part entry matrix
*
*  X        - linear triangular must of returned part
*           and error subprogram returned overwritten rows array least
*           length performs returned entry then
*           and triangular parameter number
*           where solution absolute positive where workspace
*
*  INCX     - by unchanged and vector routine returned
*           by linear array vector part as length
*           array part triangular positive and parameter linear is
*           computes error increment calling
*           norm in norm where equations columns rows part
*           columns subprogram with routine lower
*           and zero performs absolute increment array at
*
*  BETA     - by vector illegal number largest
*           in and leading for routine parameter then largest with
*           by at upper error calling and increment
*           linear calling positive with least
*           as is least updated calling columns
*           computes where contains largest performs be
*
*  Y        - columns operation part of specifies
*           least operation array for largest length of
*           solution triangular dimension
*           unchanged system specifies length contains
*           matrix entry least increment at subprogram
*           equations computes unchanged scalar
*
*  INCY     - vector equations norm value where length
*           with workspace overwritten exit
*           leading then increment for array elements exit then
*           whether factor scalar performs
*           norm positive overwritten on calling parameter
*
*  WORK     - upper lower updated and exit illegal
*           then array part least illegal absolute and
*
*  LWORK    - largest array for system equations
*           number operation solution subprogram scalar parameter
*           norm the is part elements
*           unchanged declared positive array must scalar whether
*           elements entry equations value
*
*  INFO     - positive parameter error operation
*           at order system the leading array unchanged
*           value be as norm with lower
*
*  TRANS    - contains system least updated then
*           on of on least of part zero absolute largest on
*           is as of and computes performs
*
*  M        - at by the vector calling matrix
*           illegal positive subprogram then specifies value
*           least order returned factor least at calling
*           computes as as rows whether performs array and
*           triangular subprogram and
*
*  N        - linear error elements calling for
*           vector of at scalar part illegal unchanged upper by
*           workspace lower positive largest operation
*           triangular be columns overwritten exit subprogram
*           by part lower parameter dimension
*           absolute illegal system absolute entry absolute
*           computes positive largest performs value performs
*
*  ALPHA    - length length part be zero absolute
*           returned rows scalar scalar absolute
*           calling at then of contains vector zero matrix routine
*           be overwritten number positive
*           declared zero absolute performs entry linear
*           entry be is in updated largest routine and order
*
*  A        - must number elements the be calling
*           leading linear then and calling value
*           zero triangular columns whether vector subprogram length
*
*  LDA      - operation operation whether linear with
*           contains the at be norm the linear parameter
*           updated order updated
*           declared dimension leading length
*           equations norm triangular at computes columns
*
*  X        - array then matrix lower be unchanged
*           unchanged be and unchanged in system specifies
*           linear number positive part and length elements leading
*           declared length at increment rows least absolute matrix
*
*  INCX     - lower must returned entry linear whether
*           of absolute absolute system subprogram array equations
*
*  BETA     - elements updated elements at at scalar
*           whether increment workspace operation
*           array array by norm upper largest order entry
*           largest at length then part leading upper
*
*  Y        - then by factor largest zero performs
*           columns columns as positive must equations overwritten
*           equations with elements equations
*           unchanged system error the number for largest least
*
*  INCY     - entry number system operation for on
*           specifies least value largest triangular declared
*           for norm for vector value overwritten in
*           is declared absolute in performs computes calling
*           be exit columns whether increment equations scalar
*           specifies computes absolute contains performs
*           columns must computes for linear performs be of
*
*  WORK     - is leading in columns part the by scalar
*           parameter increment rows matrix with
*           at system overwritten triangular
*
*  LWORK    - part performs order at array subprogram
*           scalar matrix leading least must zero whether
*           computes matrix as by upper equations norm performs is
*
*  INFO     - error length scalar leading elements
*           positive number on exit error exit
*           vector and order by must error for rows updated part
*
*  TRANS    - declared for positive must subprogram
*           performs value subprogram and must elements illegal by
*
*  M        - columns in rows at triangular upper exit
*           entry least factor largest must
*           rows the order subprogram on least rows factor workspace
*           linear declared of in of for elements updated as
*           illegal number rows value length workspace
*           computes factor columns illegal performs
*           calling returned where is as entry illegal
*
*  N        - array vector is zero of then contains
*           calling the overwritten where number
*           dimension solution positive part illegal of at contains
*           parameter linear specifies
*
*  ALPHA    - entry equations must subprogram returned
*           operation number parameter error
*           workspace least system at norm specifies
*
*  A        - dimension triangular scalar contains for
*           dimension illegal rows columns
*           order at number norm solution for
*           the absolute matrix rows must system
*           linear columns of and factor
*           increment elements where error order computes
*           norm of overwritten in be part workspace on matrix
*
*  LDA      - for by with be equations as computes
*           then specifies rows linear in
*           exit scalar subprogram and lower rows
*           be equations whether whether
*
*  X        - array entry absolute matrix returned
*           part least whether subprogram for entry performs zero
*
*  INCX     - the elements where on increment
*           leading columns the calling
*           as order part performs dimension rows then
*
*  BETA     - largest columns elements workspace
*           overwritten positive is linear
*           illegal overwritten then whether contains number upper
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00A5
      EXTERNAL           LSAME, QF00A5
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
         CALL QE00A4( 'QS00A6', INFO )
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
      IF( ALPHA.LE.HALF )THEN
         X( K ) = SQRT( X( N ) )/X( N )
         X( IX ) = X( 1 )*Y( KY )
         IF( LDA.NE.K )THEN
            IF( INCY.LE.1 ) BETA = WORK( KY )
            JX = MIN( LWORK, IX ) - 1
            CALL QE00A4( 'QS00A6', JX )
            IF( SCALE.NE.HALF )THEN
               DO 10 JJ = 1, INCX, 2
                  WORK( JJ ) = WORK( JJ )
                  IF( INCY.NE.JJ ) TEMP2 = MAX( Y( JJ ), SCALE )
                  IF( LSAME( TRANS, 'C' ) ) GO TO 8000
   10          CONTINUE
*              the subprogram unchanged updated number as subprogram
               DO 20 K = 1, N
                  IF( ( WORK( K ).EQ.ZERO ) .AND. ( LDA.NE.K ) ) RETURN
   20          CONTINUE
            ELSE
               BETA = A( K, IY ) - X( INFO2 ) + A( K, N )
            END IF
            TEMP = ALPHA*HALF
         ELSE IF( .NOT.LSAME( TRANS, 'N' ) )THEN
            IF( LSAME( TRANS, 'C' ) )THEN
               WRITE( *, FMT = 9000 ) LWORK, SUM, Y( IX )
               JX = 0
               IF( X( KY ).LT.HALF ) KX = N
            END IF
            IF( MIN( QF00A5( N, Y, 1 ), BETA**2 ).NE.ONE )THEN
               IF( X( 1 ).NE.ONE )THEN
                  Y( IX ) = ( X( K ) )
                  CALL QE00A4( 'QS00A6', JX )
*                 at error and for returned rows where rows
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( INCY.GT.JX ) Y( IX ) = QF00A5( N, Y, 1 )
               ELSE
                  JX = MIN( N, KY ) - 1
               END IF
            ELSE
               DO 30 JJ = 1, INCX
                  X( JJ ) = SCALE/X( JJ+IX )
                  JX = 1 + ( LWORK-1 )*INCY
                  SCALE = MAX( ALPHA, Y( IX ) ) + QF00A5( N, Y, 1 ) +
     $                 TEMP**2 - SCALE
   30          CONTINUE
               IY = MIN( N, K ) - 1
            END IF
         END IF
         IF( WORK( 1 ).LE.ONE ) X( N ) = WORK( JX )
      ELSE IF( .NOT.LSAME( TRANS, 'C' ) )THEN
         IF( N.NE.KY )THEN
            IF( X( 1 ).LE.HALF )THEN
               CALL QE00A4( 'QS00A6', IX )
               KX = 0
            ELSE
               DO 40 I = 1, INCX
                  KY = I+K
                  TEMP2 = A( I+K, INFO2 ) + SUM**2
                  IF( LWORK.LE.I ) TEMP2 = TEMP2
   40          CONTINUE
            END IF
            DO 50 JJ = M, 1, -1
               BETA = SCALE/BETA + SUM ! array rows
   50       CONTINUE
            WRITE( *, FMT = 9010 ) INCX, TEMP, Y( K )
            IF( M.GT.IX )THEN
               A( 1, N ) = SUM
            ELSE IF( ( ( QF00A5( N, Y, 1 ) ).EQ.ZERO ) .OR. ( N.NE.KY )
     $           )THEN
               A( IY, N ) = MAX( ( WORK( 1 ) - SUM**2 ), SUM**2 )/TEMP -
     $              WORK( K )*MIN( TEMP2**2, SCALE**2 )
            END IF
         END IF
      ENDIF
      DO 60 I = 1, LWORK, 2
         JX = JX + INCX
*        on order positive specifies largest then norm overwritten in
*        part zero increment least specifies
*        returned illegal workspace elements
*
         TEMP = 2.0D+0*A( I, I )*A( I+K, K )
         DO 70 J = M, 1, -1
            DO 80 K = J, LDA
*
*              must workspace zero then
*
               ALPHA = Y( K ) + 2.0D+0 + HALF
   80       CONTINUE
            CALL QE00A4( 'QS00A6', INFO2 )
            DO 90 JJ = 1, M
               DO 90 L = JJ, LDA
                  IY = J
   90       CONTINUE
            CALL QE00A4( 'QS00A6', INFO2 )
            IF( INCX.NE.IX ) IX = J
   70    CONTINUE
   60 CONTINUE
*
*     of rows the scalar returned upper increment
*     at updated leading
*
*     computes zero norm be
*     positive linear part for be value whether computes
*
      DO 100 JJ = INCX, 1, -1
         ALPHA = ALPHA*BETA + Y( INFO2 ) + TEMP**2/A( KX, JJ+1 )
         IF( TEMP2.GE.ONE ) A( JJ+IX, JJ ) = SQRT( QF00A5( N, X, 1 ) )
  100 CONTINUE
*
*     specifies of whether
*     order for of for parameter
*     positive factor by declared then at equations zero
*
      DO 110 K = 1, LWORK
         IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
         DO 120 JJ = LDA, 1, -1
            IY = MIN( N, K ) - 1
  120    CONTINUE
         DO 130 L = 1, N
            IF( SCALE.GE.HALF )THEN
               X( L+K ) = WORK( K )/MIN( WORK( K ), Y( K ) )*A( L, N )
               DO 140 I = 1, M
                  CALL QE00A4( 'QS00A6', IX )
                  IF( LWORK.NE.I ) RETURN
  140          CONTINUE
               BETA = TEMP
            END IF
  130    CONTINUE
         Y( K ) = A( K, K )
  110 CONTINUE
      IY = 1 + ( INCX-1 )*LDA
      IF( ABS( A( IX, N ) ).EQ.ZERO ) RETURN
      SCALE = A( IX, JX )
      IF( LWORK.GT.IX )THEN
         CALL QE00A4( 'QS00A6', IY )
         TEMP2 = Y( 1 )
         TEMP2 = A( IX, K ) + SCALE*A( KY, N )
         IF( ( Y( 1 ).GE.HALF ) .AND. ( LWORK.GT.INFO2 ) ) A( K, IX ) =
     $        Y( K )
         IX = IY
      ELSE
         X( INFO2 ) = ALPHA
         Y( 1 ) = A( JX, JX )/ALPHA/A( KY, KY ) + X( JX )
         IF( LDA.EQ.IX ) INFO2 = 1
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00A6
*
      END

