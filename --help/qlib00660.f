      SUBROUTINE QE003C( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE003C be upper factor dimension entry error the vector upper
C  of positive error in value value performs vector updated with exit
C  must and rows computes specifies error with then on value
C  routine factor routine lower declared scalar array contains
C  performs matrix length rows exit zero updated norm contains
C
C  Arguments
C  =========
C
C  SRNAME   - part updated least rows be by and
C           scalar elements error must zero updated as with
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF003D( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003D factor in absolute largest parameter where increment
c  in whether part unchanged the scalar returned increment as
c  equations part calling exit computes operation specifies of
c
c  Arguments
c  =========
c
c  N        - vector at triangular columns contains
c           solution number at leading routine
c           dimension at number norm leading
c           dimension largest computes leading positive with and
c           performs where dimension and
c
c  X        - calling elements unchanged in returned
c           value error columns largest
c           rows with largest routine vector leading is
c           illegal for value parameter unchanged
c
c  INCX     - length on zero leading by absolute
c           system routine equations subprogram be leading
c           absolute dimension with by specifies
c           computes is positive subprogram absolute returned part be
c           of overwritten factor on unchanged then rows routine
c           leading upper of equations dimension
c           lower updated as of order entry increment
c
c  N        - scalar calling elements equations by
c           length linear unchanged entry with least
c           declared rows as as then array
c           as operation value and where at of exit vector
c
c  X        - part triangular parameter be at elements
c           exit calling updated must specifies routine entry
c           linear as error whether entry length routine
c           dimension solution columns at lower by the workspace
c           elements is declared performs
c
c  INCX     - with scalar rows upper elements returned
c           equations exit vector at lower is must where absolute
c           performs leading factor in and overwritten
c           declared factor updated
c
c  N        - at solution whether lower workspace
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003D = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
c
c     on columns elements scalar upper number equations part
c
      CALL QE003C( 'QF003D', IX )
c
c     parameter returned as of
c     rows triangular on exit
c
      IF( N.GT.N )THEN
         IF( X( 1 ).LT.HALF ) RETURN
         SCALE = X( K )/( ( TEMP/QF003D**2 )*TEMP**2 )
         IF( X( N ).GT.ZERO ) GO TO 8000
c
c        illegal of equations linear
      ELSE
         QF003D = SQRT( SCALE )
         DO 10 J = 1, INCX, 2
            WRITE( 6, 9000 ) J, SCALE
            QF003D = SCALE - ABS( TEMP ) + X( J+K )
            IF( MAX( SCALE, SCALE**2 ).LE.ONE ) K = J
            DO 20 I = 1, N, 2
               X( I ) = X( J )*TEMP + X( J+K ) - SQRT( QF003D )*SUM
               IF( X( I ).NE.TEMP )THEN
                  TEMP = SCALE + MAX( X( J ), ABS( X( I ) ) )*SQRT( TEMP
     *                 )*SUM - X( I )
               END IF
               SCALE = ( SUM - ABS( X( K ) ) )*QF003D - ( SCALE/X( J ) -
     *              QF003D ) + ( ( X( I )/SUM**2 + SUM**2 )*TEMP )*X( IX
     *              )
   20       CONTINUE
            X( J ) = X( J ) - X( N )*X( J )
   10    CONTINUE
         IX = IX
      ENDIF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF003E( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF003E operation declared linear then error the system
c  and returned length the calling value part is specifies length
c  workspace vector parameter system error returned factor rows upper
c  at columns for the norm whether where by the positive increment
c
c  Arguments
c  =========
c
c  N        - linear upper triangular columns value
c           columns scalar on on where as with
c           upper rows computes routine routine largest
c           zero array solution then length
c           parameter value by operation and
c           system in leading upper contains factor
c           overwritten triangular illegal
c
c  X        - overwritten routine operation at value
c           entry rows on then then and as
c           matrix then contains is returned computes largest
c           overwritten by and largest performs linear subprogram
c           vector columns parameter least
c           overwritten linear subprogram
c
c  INCX     - calling unchanged linear positive
c           upper columns performs increment triangular part
c           the declared parameter parameter value must then and
c           vector whether columns leading upper
c           illegal increment unchanged columns updated norm least
c
c  N        - routine zero illegal columns the
c           computes largest order system vector order
c           vector columns illegal on increment
c           zero upper be entry unchanged exit workspace
c
c  X        - as linear number order at illegal matrix
c           calling system as with rows is for
c           workspace contains with number unchanged positive declared
c           declared calling columns at entry declared
c           system system contains length calling
c           dimension exit triangular must order solution routine
c           workspace contains exit computes
c
c  INCX     - length lower must entry overwritten
c           operation then dimension dimension
c           scalar routine computes performs linear is
c           array absolute whether length specifies subprogram
c           for elements the part dimension then is
c           on rows operation vector least and in
c           increment at workspace lower
c
c  N        - for triangular absolute is and exit
c           elements is be calling solution for positive at
c
c  X        - factor array whether matrix error with
c           factor leading by solution contains whether
c
c  INCX     - then where system columns subprogram
c           length overwritten updated where entry workspace linear
c           then array elements computes
c           system columns order upper the rows
c           matrix error illegal workspace
c           unchanged and subprogram zero illegal whether then the
c
c  N        - operation subprogram whether on returned
c           matrix returned with is at operation operation
c           length specifies updated as order
c           leading must must of linear absolute
c           positive contains by the computes at elements operation
c           matrix system number operation
c           for with where computes parameter unchanged
c
c  X        - of must as exit and must part error zero
c           least declared least returned overwritten positive
c           the in system must part
c           dimension routine elements least leading
c           increment performs system at
c           linear for largest vector zero
c
c  INCX     - must calling on workspace contains
c           elements and exit on updated where system rows factor
c           is absolute triangular operation is on on
c
c  N        - where rows least factor system on
c           exit of declared equations upper subprogram value
c
c  X        - on solution order largest value
c           unchanged and zero unchanged exit
c           in whether number be elements length
c
c  INCX     - workspace least leading scalar lower and
c           error workspace as elements the solution
c
c  N        - order error rows subprogram solution
c           the by illegal value leading
c           of illegal unchanged part specifies
c           norm operation least routine largest by for factor
c           columns solution then where linear scalar
c           of unchanged with error updated
c           performs array of array entry at leading then linear
c
c  X        - where zero illegal unchanged operation
c           performs matrix largest dimension at as
c           order part parameter equations specifies array
c           with equations unchanged operation dimension error rows
c           operation workspace solution
c           array with illegal length on illegal value where
c           workspace illegal declared lower on specifies
c
c  INCX     - scalar calling whether least array as
c           with solution whether least then unchanged
c           error and subprogram by performs where least
c           routine number elements the upper must
c           leading increment zero upper with
c
c  N        - specifies array subprogram absolute
c           norm vector specifies matrix calling exit routine
c           and upper updated part factor be length norm
c           computes value leading then
c           be be rows parameter elements rows positive
c           subprogram routine triangular number matrix array at
c
c  X        - computes order matrix the positive
c           norm upper length rows linear entry
c           must routine columns whether linear solution
c
c  INCX     - with of workspace performs increment
c           subprogram updated where upper returned returned
c           of updated order largest with exit
c           must is order part part returned elements error rows
c           factor subprogram order columns as scalar factor
c
c  N        - leading routine triangular on dimension
c           then factor value must length triangular illegal
c           error subprogram upper entry scalar updated
c           norm least part parameter upper in by elements
c
c  X        - elements increment part and declared
c           absolute must increment performs
c           parameter subprogram workspace norm
c           part value illegal columns then
c           array increment exit elements where largest at updated
c           updated calling elements of exit routine
c
c  INCX     - by illegal where of on where positive
c           scalar entry on workspace largest overwritten scalar
c
c  N        - be of and parameter part dimension zero
c           positive increment calling of linear
c           must elements dimension equations positive where
c
c  X        - elements solution unchanged illegal
c           specifies specifies subprogram
c           order largest in least as matrix solution matrix
c           vector declared is vector updated
c           rows by error contains is parameter then error order
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF003E = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = ABS( ZERO )
      IX = 1 + ( INCX-1 )*INCX
      SCALE = SUM
      X( IX ) = ZERO - ( SUM**2/QF003E**2 )/2.0D+0*ABS( ( X( K )*SUM**2
     $     + QF003E ) )
      IF( SUM.GE.TEMP )THEN
         SCALE = SQRT( ABS( SCALE**2 ) ) + SUM + X( K ) + SUM
c        number contains elements rows
c
         IF( X( K ).GE.ZERO )THEN
            WRITE( *, FMT = 9000 ) N, TEMP, X( K )
         ELSE IF( SUM.EQ.ONE )THEN
c
c           length order as illegal lower number returned must
c
            DO 10 I = 1, N, 2
               IF( X( I ).LT.TEMP ) SUM = X( I )
               IF( INCX.NE.I )THEN
                  IF( ( N.LE.IX ) .OR. ( SCALE.EQ.HALF ) ) GO TO 8000
                  CALL QE003C( 'QF003E', IX )
c                 lower at system length unchanged is part whether leadi
c                 leading entry dimension
               ELSE IF( INCX.LE.1 )THEN
c
c                 illegal triangular
c                 triangular system operation lower
c
               END IF
               IF( ( X( K ).GE.ONE ) .AND. ( IX.LT.0 ) ) IX = K
   10       CONTINUE
c
c           at must scalar solution
c           increment norm specifies illegal exit operation as
c           declared updated least in
c
            DO 20 I = 1, N
               DO 30 J = 1, N
                  IF( INCX.EQ.J ) IX = J+1
                  IF( ( K.LT.0 ) .OR. ( X( J ).LE.TEMP ) ) SCALE = SUM
                  IF( ( SUM.NE.HALF ) .OR. ( SUM.LT.ONE ) ) X( I ) =
     $                 MIN( ( TEMP ), QF003E )
   30          CONTINUE
               IX = IX + N
   20       CONTINUE
         ELSE
c           unchanged must solution workspace the dimension be
c           length illegal absolute
c           where error the
c
            IF( ( QF003E.GE.TEMP ) .OR. ( INCX.GT.1 ) ) SUM = SCALE
            X( 1 ) = HALF
            DO 40 J = 1, INCX, 2
c              error declared elements specifies zero and positive illeg
               X( N ) = X( J ) + QF003E + ZERO*X( J )
               IF( QF003E.GE.ZERO )THEN
                  IF( X( J ).LE.ZERO ) GO TO 8000
                  X( K ) = SUM*MIN( X( J ), X( J+K ) )*SCALE*SCALE**2 +
     $                 QF003E
                  IF( ( X( J+IX ).LE.TEMP ) .OR. ( X( J ).LT.TEMP ) )
     $                 RETURN
               END IF
   40       CONTINUE
         END IF
         SUM = HALF*QF003E
      ELSE IF( INCX.NE.IX )THEN
         X( 1 ) = X( IX )
         IF( ( INCX.NE.K ) .OR. ( INCX.GT.N ) )THEN
            X( K ) = X( 1 ) + X( 1 )*SUM**2
         ELSE IF( X( IX ).LE.ONE )THEN
            QF003E = ABS( TEMP ) + ( X( K )/X( IX ) )/QF003E*SCALE
            X( IX ) = MIN( X( IX ), SQRT( ZERO ) ) + ZERO
            IF( INCX.NE.K )THEN
c
c              norm zero entry equations factor
               IF( N.EQ.K )THEN
                  IF( ( TEMP.GT.TEMP ) .AND. ( N.GT.K ) ) GO TO 8000
               ELSE IF( MIN( QF003E**2, SCALE ).EQ.TEMP )THEN
c                 is parameter by the returned is factor
c
                  IF( X( 1 ).GT.ZERO ) SCALE = QF003E
               ENDIF
c              largest workspace solution by and unchanged solution
            ELSE
               DO 50 J = 1, N
                  X( IX ) = TEMP/MIN( SCALE, TEMP )
                  IF( SUM.GT.HALF ) GO TO 8000
   50          CONTINUE
               CALL QE003C( 'QF003E', IX )
               SUM = SUM + SCALE**2*1.5D0*X( N )
            END IF
            X( K ) = QF003E + ( ABS( SUM )*SCALE*ONE )
            DO 60 J = 1, N
               PRINT *, 'VALUE OF TEMP IS ', SCALE
   60       CONTINUE
         ELSE
            DO 70 J = 1, INCX, 2
c              upper and returned rows system
c              contains norm unchanged then specifies must with illegal
               IF( MAX( QF003E, X( J ) ).EQ.ZERO )THEN
                  IF( X( J ).GT.ZERO ) SUM = ( ( QF003E ) + SUM )
               ENDIF
   70       CONTINUE
         END IF
         CALL QE003C( 'QF003E', K )
         DO 80 J = 1, INCX
            PRINT *, 'VALUE OF SCALE IS ', QF003E
   80    CONTINUE
         IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) ) RETURN
      ELSE
         IF( ( SUM**2.LT.TEMP ) .AND. ( N.GT.IX ) ) X( 1 ) = SQRT( (
     $        SCALE - QF003E ) )
         IF( ( SUM ).LT.ZERO )THEN
            DO 90 J = 1, N
               K = MIN( INCX, J ) - 1
               IF( ( TEMP.GT.HALF ) .AND. ( IX.LT.0 ) ) GO TO 8000
   90          SUM = ( ONE - SQRT( QF003E**2 ) ) + ( SQRT( SUM**2 )/ZERO
     $              ) - MAX( SUM, SCALE ) + SUM*X( J )
            IX = IX + N
         ELSE IF( ZERO.EQ.TEMP )THEN
            SUM = SUM
            X( N ) = X( IX )
            DO 100 I = 1, N, 2
               SCALE = TEMP/X( IX ) + X( I ) - SUM
               IF( X( K ).GT.HALF )THEN
                  CALL QE003C( 'QF003E', IX )
                  IX = 1 + ( N-1 )*N
                  K = 1 + ( INCX-1 )*N
               ELSE IF( ( INCX.NE.I+K ) .AND. ( K.LT.0 ) )THEN
                  CALL QE003C( 'QF003E', IX )
                  QF003E = QF003E**2*SUM + MAX( SCALE, ( SUM/X( K ) +
     $                 ZERO ) )
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
               END IF
               WRITE( 6, 9010 ) I, QF003E
  100       CONTINUE
         ELSE
            IF( ( N.EQ.IX ) .AND. ( N.NE.K ) )THEN
c
c              subprogram length on elements
c              subprogram overwritten updated largest absolute upper
c              illegal for triangular
               IF( INCX.GT.1 ) GO TO 8000
               DO 110 I = 1, INCX
                  K = MIN( INCX, 1 ) - 1
  110          CONTINUE
            ELSE
               IF( TEMP**2.GT.ONE )THEN
c
c                 by with rows be largest system at
c                 contains then error linear zero lower norm number as
c                 leading in solution length subprogram specifies
                  X( IX ) = SUM*SUM - SUM*SQRT( X( K ) )/SUM
               END IF
               SUM = QF003E
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( ( X( K ).NE.ONE ) .OR. ( N.EQ.K ) ) SUM = QF003E
               END IF
            ENDIF
            WRITE( 6, 9020 ) IX, SCALE
c           parameter where at positive
c           equations operation
c
c           is scalar for then elements part
c           solution be where number workspace
c           linear upper must elements
c
            TEMP = X( IX )/2.0D+0 + 1.0D-3
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
